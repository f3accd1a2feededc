#pragma once
// Sound through OpenAL Soft: one source per voice, extra sources for one-shots, one buffer per
// clip (uploaded on first play; a clip without samples plays as silence of its length). State
// follows the null back-end: the listener's pause holds every sound without ending it, so
// isPlaying stays true through it; a sound that has played out at its pitch stops.

#include "Engine/Audio/AudioBackend.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Engine {

class OpenALAudioBackend : public AudioBackend {
public:
    /// The default output device, or none (with the reason in `why`) when there is none.
    static std::unique_ptr<OpenALAudioBackend> Open(std::string* why = nullptr);
    ~OpenALAudioBackend() override;

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip& clip) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void PlayOneShot(VoiceId voice, const AudioClip& clip, float gainScale) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    int32_t ActiveOneShots(VoiceId voice) const override;
    void SetListenerPaused(bool paused) override;
    void SetListenerGain(float gain) override;
    void Advance(float seconds) override;

private:
    OpenALAudioBackend() = default;
    struct OneShot {
        unsigned source = 0;
        float gainScale = 1;
    };
    struct Voice {
        unsigned source = 0;
        bool userPaused = false;
        bool heldByListener = false;
        float gain = 1;
        std::vector<OneShot> oneShots;
    };
    unsigned BufferFor(const AudioClip& clip);
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    int SourceState(unsigned source) const;
    void Hold(unsigned source, bool& held);

    ALCdevice_struct* m_device = nullptr;
    ALCcontext_struct* m_context = nullptr;
    std::unordered_map<VoiceId, Voice> m_voices;
    std::unordered_map<int32_t, unsigned> m_buffers; // by clip instance id
    VoiceId m_nextId = 1;
    bool m_listenerPaused = false;
};

} // namespace Engine
