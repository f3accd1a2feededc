#pragma once
// Quits the game from a button.

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

class QuitApplication : public Engine::MonoBehaviour {
public:
    /// Asks the application to quit at the end of this frame.
    void quit();

    static void RegisterType(Engine::TypeRegistry& registry);
};
