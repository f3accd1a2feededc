#pragma once
// The sound effect volume changed (0 to 1).

#include "Brantel/Messaging/BaseMessage.h"

namespace Brantel::Audio::Messages {

class EffectVolumeChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    EffectVolumeChangedMessage(float oldVolume, float newVolume) : OldVolume(oldVolume), NewVolume(newVolume) {}
    /// "EffectVolumeChangedMessage Old: {0}, New: {1}".
    std::string ToString() const override;

    float OldVolume;
    float NewVolume;
};

} // namespace Brantel::Audio::Messages
