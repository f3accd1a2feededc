#pragma once
// The device was turned to another of the four upright or landscape orientations.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Application.h"

namespace Brantel::GameStructure::Game::Messages {

class DeviceOrientationChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    DeviceOrientationChangedMessage(Engine::DeviceOrientation oldDeviceOrientation,
                                    Engine::DeviceOrientation newDeviceOrientation)
        : OldDeviceOrientation(oldDeviceOrientation), NewDeviceOrientation(newDeviceOrientation)
    {}
    /// "DeviceOrientationChangedMessage Old: LandscapeLeft, New: Portrait".
    std::string ToString() const override;

    Engine::DeviceOrientation OldDeviceOrientation;
    Engine::DeviceOrientation NewDeviceOrientation;
};

} // namespace Brantel::GameStructure::Game::Messages
