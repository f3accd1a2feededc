/*
 * Gives the effect volume message a readable text showing the old value, then the new.
 */
#include "Brantel/Audio/Messages/EffectVolumeChangedMessage.h"

#include <fmt/format.h>

namespace Brantel::Audio::Messages {

std::string EffectVolumeChangedMessage::ToString() const
{
    return fmt::format("EffectVolumeChangedMessage Old: {0}, New: {1}", OldVolume, NewVolume);
}

} // namespace Brantel::Audio::Messages
