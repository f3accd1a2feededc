#pragma once
// The screen resolution changed (width and height in pixels).

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Math.h"

namespace Brantel::GameStructure::Game::Messages {

class ResolutionChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    ResolutionChangedMessage(Engine::Vector2 oldResolution, Engine::Vector2 newResolution)
        : OldResolution(oldResolution), NewResolution(newResolution)
    {}
    /// "ResolutionChangedMessage Old: (w, h), New: (w, h)".
    std::string ToString() const override;

    Engine::Vector2 OldResolution;
    Engine::Vector2 NewResolution;
};

} // namespace Brantel::GameStructure::Game::Messages
