#pragma once
// The background music volume changed (0 to 1).

#include "Brantel/Messaging/BaseMessage.h"

namespace Brantel::Audio::Messages {

class BackgroundVolumeChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    BackgroundVolumeChangedMessage(float oldVolume, float newVolume) : OldVolume(oldVolume), NewVolume(newVolume) {}
    /// "BackgroundVolumeChangedMessage Old: {0}, New: {1}".
    std::string ToString() const override;

    float OldVolume;
    float NewVolume;
};

} // namespace Brantel::Audio::Messages
