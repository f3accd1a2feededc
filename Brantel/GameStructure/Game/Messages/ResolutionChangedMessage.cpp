/*
 * Formats the old and new resolution as one line of text.
 */
#include "Brantel/GameStructure/Game/Messages/ResolutionChangedMessage.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Game::Messages {

namespace {
// One decimal is always printed, so 1920 by 1080 becomes "(1920.0, 1080.0)".
std::string VectorText(Engine::Vector2 v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); }
} // namespace

std::string ResolutionChangedMessage::ToString() const
{
    return fmt::format("ResolutionChangedMessage Old: {0}, New: {1}", VectorText(OldResolution),
                       VectorText(NewResolution));
}

} // namespace Brantel::GameStructure::Game::Messages
