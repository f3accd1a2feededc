/*
 * Gives the background volume message a readable text with the old value before the new one.
 */
#include "Brantel/Audio/Messages/BackgroundVolumeChangedMessage.h"

#include <fmt/format.h>

namespace Brantel::Audio::Messages {

std::string BackgroundVolumeChangedMessage::ToString() const
{
    return fmt::format("BackgroundVolumeChangedMessage Old: {0}, New: {1}", OldVolume, NewVolume);
}

} // namespace Brantel::Audio::Messages
