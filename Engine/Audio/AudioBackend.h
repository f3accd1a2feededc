#pragma once
// What a sound back-end does for the audio sources: one voice per source, plus short
// fire-and-forget voices for one-shots. Playback state is the back-end's: it alone knows when
// a sound has ended.

#include <cstdint>

namespace Engine {

class AudioClip;

class AudioBackend {
public:
    using VoiceId = uint32_t;

    virtual ~AudioBackend() = default;

    /// A new, stopped voice (never 0).
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    /// Starts `clip` from its beginning.
    virtual void Play(VoiceId voice, const AudioClip& clip) = 0;
    /// Holds the voice at its position; Resume continues from there.
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    /// Stops and rewinds.
    virtual void Stop(VoiceId voice) = 0;
    /// Plays `clip` once alongside whatever the voice plays, at the voice's gain times `gainScale`.
    virtual void PlayOneShot(VoiceId voice, const AudioClip& clip, float gainScale) = 0;

    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;

    /// Playing its clip and not paused.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    /// Playback position in seconds of the clip.
    virtual float Position(VoiceId voice) const = 0;
    /// One-shots of this voice still sounding.
    virtual int32_t ActiveOneShots(VoiceId voice) const = 0;

    /// The global pause and gain (the listener's).
    virtual void SetListenerPaused(bool paused) = 0;
    virtual void SetListenerGain(float gain) = 0;

    /// Called once per frame with the real time that passed.
    virtual void Advance(float seconds) = 0;
};

} // namespace Engine
