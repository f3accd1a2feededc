/*
 * Turns an orientation change into one line of readable text, naming both orientations through a
 * helper private to this source.
 */
#include "Brantel/GameStructure/Game/Messages/DeviceOrientationChangedMessage.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Game::Messages {

namespace {
std::string OrientationText(Engine::DeviceOrientation o)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a newly added one.
    switch (o) {
    case Engine::DeviceOrientation::Unknown:
        return "Unknown";
    case Engine::DeviceOrientation::Portrait:
        return "Portrait";
    case Engine::DeviceOrientation::PortraitUpsideDown:
        return "PortraitUpsideDown";
    case Engine::DeviceOrientation::LandscapeLeft:
        return "LandscapeLeft";
    case Engine::DeviceOrientation::LandscapeRight:
        return "LandscapeRight";
    case Engine::DeviceOrientation::FaceUp:
        return "FaceUp";
    case Engine::DeviceOrientation::FaceDown:
        return "FaceDown";
    }
    return std::to_string(static_cast<int32_t>(o)); // a value outside the enumeration prints its number
}
} // namespace

// Old comes before New in the text; a value of 42 with no case above would appear as "New: 42".
std::string DeviceOrientationChangedMessage::ToString() const
{
    return fmt::format("DeviceOrientationChangedMessage Old: {0}, New: {1}", OrientationText(OldDeviceOrientation),
                       OrientationText(NewDeviceOrientation));
}

} // namespace Brantel::GameStructure::Game::Messages
