#pragma once
// A back-end without a sound card: keeps every voice's state and moves its position with real
// time (times the pitch), so sounds end, loop and pause exactly as they would when heard.

#include "Engine/Audio/AudioBackend.h"

#include <unordered_map>
#include <vector>

namespace Engine {

class NullAudioBackend : public AudioBackend {
public:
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
    void SetListenerPaused(bool paused) override { m_listenerPaused = paused; }
    void SetListenerGain(float gain) override { m_listenerGain = gain; }
    void Advance(float seconds) override;

    /// Gain the voice would be heard at (its own times the listener's).
    float EffectiveGain(VoiceId voice) const;

private:
    struct Voice {
        float length = 0; // of the current clip
        float position = 0; // seconds into it
        bool playing = false;
        bool paused = false;
        bool loop = false;
        float gain = 1;
        float pitch = 1;
        std::vector<float> oneShots; // seconds of clip left for each
    };
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);

    std::unordered_map<VoiceId, Voice> m_voices;
    VoiceId m_nextId = 1;
    bool m_listenerPaused = false;
    float m_listenerGain = 1;
};

} // namespace Engine
