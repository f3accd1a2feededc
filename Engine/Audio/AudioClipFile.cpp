/*
 * Turns sound files into clips with libsndfile. LoadResource names the clip, has LoadFile decode
 * it, then hands it to the current runtime; a failure at any step gives null.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <limits>

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::string& path, std::string name)
{
    // libsndfile wants the info zeroed before it opens a file for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        Log::Error(fmt::format("Audio clip {}: cannot be read: {}", path, sf_strerror(nullptr)));
        return nullptr;
    }
    // Dividing the limit keeps frames times channels within int32_t without overflowing in the
    // test itself: stereo allows at most 1073741823 frames.
    if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0 ||
        info.frames > std::numeric_limits<int32_t>::max() / info.channels) {
        Log::Error(fmt::format("Audio clip {}: no usable sound in it ({} frames, {} channels, {} Hz)", path,
                               static_cast<long long>(info.frames), info.channels, info.samplerate));
        sf_close(file);
        return nullptr;
    }
    std::vector<float> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    // Counts frames, not floats, so the result is scaled by the channels below.
    const sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    if (read <= 0) {
        Log::Error(fmt::format("Audio clip {}: the samples could not be decoded", path));
        return nullptr;
    }
    // A truncated file keeps what could be read.
    samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
    // The length is what was read, not what the header promised: 600 of 1000 stereo frames give a
    // 600-frame clip and 1200 floats, which SetData accepts.
    auto clip = Create(std::move(name), static_cast<int32_t>(read), info.channels, info.samplerate);
    if (!clip || !clip->SetData(std::move(samples)))
        return nullptr;
    return clip;
}

Object* AudioClip::LoadResource(const std::string& file, const std::string& resourcePath)
{
    Runtime* rt = Runtime::Current();
    if (!rt)
        return nullptr;
    // "sounds/hit.wav" becomes "hit". Without a slash npos + 1 wraps to 0 and keeps the whole
    // string; without a dot nothing is cut.
    std::string name = resourcePath.substr(resourcePath.find_last_of('/') + 1);
    name = name.substr(0, name.rfind('.'));
    auto clip = LoadFile(file, std::move(name));
    if (!clip)
        return nullptr;
    clip->SetTypeInfo(TypeRegistry::Current().Find<AudioClip>());
    return rt->AdoptObject(std::move(clip));
}

} // namespace Engine
