#include "Engine/Audio/AudioClip.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <limits>

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int32_t lengthSamples, int32_t channels,
                                             int32_t frequency)
{
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0)
        return nullptr;
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->SetName(std::move(name));
    clip->samples_ = lengthSamples;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    return clip;
}

bool AudioClip::SetData(std::vector<float> interleaved)
{
    if (interleaved.size() != static_cast<size_t>(samples_) * static_cast<size_t>(channels_))
        return false;
    data_ = std::move(interleaved);
    return true;
}

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::string& file, const std::string& resourcePath)
{
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound) {
        Log::Error(fmt::format("{}: cannot be read as a sound: {}", resourcePath, sf_strerror(nullptr)));
        return nullptr;
    }
    std::unique_ptr<AudioClip> clip;
    if (info.frames > 0 && info.channels > 0 && info.samplerate > 0 &&
        info.frames <= std::numeric_limits<int32_t>::max() / info.channels) {
        std::vector<float> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
        const sf_count_t read = sf_readf_float(sound, samples.data(), info.frames);
        if (read == info.frames) {
            const std::string& path = resourcePath;
            std::string name = path.substr(path.find_last_of("/\\") + 1);
            name = name.substr(0, name.rfind('.'));
            clip = Create(name, static_cast<int32_t>(info.frames), info.channels, info.samplerate);
            clip->SetData(std::move(samples));
        } else {
            Log::Error(fmt::format("{}: the sound ends early ({} of {} frames)", resourcePath, read, info.frames));
        }
    } else {
        Log::Error(fmt::format("{}: holds no sound", resourcePath));
    }
    sf_close(sound);
    return clip;
}

void AudioClip::InstallResourceLoaders()
{
    auto load = [](const std::string& file, const std::string& resourcePath) -> Object* {
        Runtime* runtime = Runtime::Current();
        std::unique_ptr<AudioClip> clip = runtime ? LoadFile(file, resourcePath) : nullptr;
        if (!clip)
            return nullptr;
        clip->SetTypeInfo(TypeRegistry::Current().Find<AudioClip>());
        return runtime->AdoptObject(std::move(clip));
    };
    Resources::AddLoader({".wav", &typeid(AudioClip), load});
    Resources::AddLoader({".ogg", &typeid(AudioClip), load});
}

void AudioClip::RegisterType(TypeRegistry& registry) { registry.Class<AudioClip, Object>("Engine.AudioClip"); }

} // namespace Engine
