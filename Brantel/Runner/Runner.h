#pragma once
// A game program's whole main: reads the shared options, registers the engine's, the framework's
// and the game's types, opens the resources folder (the game's own, then the framework's), chooses
// the presentation back-ends and runs the frame loop from the first scene until the game quits
// (or for a given number of frames), then writes the screenshot and the state dump asked for.

#include "Brantel/Runner/StateDump.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Runner {

/// What a game tells the runner about itself.
struct GameDescription {
    using RegisterTypes = void (*)(Engine::TypeRegistry& registry);

    /// Program name, in messages, the usage text and the product name ("colour-toy").
    std::string program;
    /// Window title ("Colour Toy").
    std::string title;
    /// The game's resources folder (--resources replaces it), searched before the framework's.
    std::string resourcesRoot;
    /// Scene the game starts in when --scene names none.
    std::string firstScene;
    /// The game's type libraries, each registered under its name after the framework's.
    std::vector<std::pair<std::string, RegisterTypes>> libraries;
    /// The game's own entries of the state dump (none: the shared ones only).
    StateDump::Extension dumpExtension;
};

/// Runs the game with the program's arguments; the process's exit status.
int Run(const GameDescription& game, int argc, char** argv);

} // namespace Brantel::Runner
