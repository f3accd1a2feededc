/*
 * Builds clips whose length and format are fixed at creation; samples come later and must fit
 * them.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int32_t lengthSamples, int32_t channels,
                                             int32_t frequency)
{
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0)
        return nullptr;
    // The constructor is private, so make_unique cannot call it.
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->SetName(std::move(name));
    clip->samples_ = lengthSamples;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    return clip;
}

bool AudioClip::SetData(std::vector<float> interleaved)
{
    // Size is frames times channels: 100 stereo frames need exactly 200 floats.
    if (interleaved.size() != static_cast<size_t>(samples_) * static_cast<size_t>(channels_))
        return false;
    data_ = std::move(interleaved);
    return true;
}

void AudioClip::RegisterType(TypeRegistry& registry) { registry.Class<AudioClip, Object>("Engine.AudioClip"); }

} // namespace Engine
