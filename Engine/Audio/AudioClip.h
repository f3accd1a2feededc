#pragma once
// A sound: its length and format, and (when decoded) its samples, interleaved floats.

#include "Engine/Core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class TypeRegistry;

class AudioClip : public Object {
public:
    /// A silent clip of `lengthSamples` frames; none when the format is not positive.
    static std::unique_ptr<AudioClip> Create(std::string name, int32_t lengthSamples, int32_t channels,
                                             int32_t frequency);

    /// Decodes a WAV or OGG file (libsndfile); none, with the file and the reason logged, when
    /// it cannot be read. The clip is named `name`.
    static std::unique_ptr<AudioClip> LoadFile(const std::string& path, std::string name);
    /// Resources loader: the clip of `file`, owned by the runtime, named after the resource.
    static Object* LoadResource(const std::string& file, const std::string& resourcePath);

    /// Length in seconds.
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0; }
    /// Length in sample frames.
    int32_t samples() const { return samples_; }
    int32_t channels() const { return channels_; }
    /// Sample frames per second.
    int32_t frequency() const { return frequency_; }

    /// Interleaved samples (samples() * channels() values once set).
    const std::vector<float>& data() const { return data_; }
    /// Replaces the samples; false (nothing changed) when the count does not fit the format.
    bool SetData(std::vector<float> interleaved);

    static void RegisterType(TypeRegistry& registry);

private:
    AudioClip() = default;
    int32_t samples_ = 0;
    int32_t channels_ = 0;
    int32_t frequency_ = 0;
    std::vector<float> data_;
};

} // namespace Engine
