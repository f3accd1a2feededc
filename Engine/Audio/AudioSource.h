#pragma once
// Plays a clip on its game object: volume, pitch, loop, start on enable, and one-shots that
// sound alongside the clip. Playback state comes from the audio back-end.

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Behaviour.h"

namespace Engine {

class TypeRegistry;

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    ~AudioSource() override;

    Ref<AudioClip> clip() const { return m_clip; }
    /// Changing the clip stops the one that plays.
    void SetClip(Ref<AudioClip> clip);
    /// 0..1 (values outside are clamped).
    float volume() const { return m_volume; }
    void SetVolume(float volume);
    /// Playback speed: 1 normal, 2 twice as fast and an octave higher.
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool loop() const { return m_loop; }
    void SetLoop(bool loop);
    /// Start the clip each time the source becomes enabled (true on creation).
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    /// The clip plays and is not paused (one-shots do not count).
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;

    /// Starts the clip from the beginning (nothing without a clip).
    void Play();
    /// Holds the clip where it is; UnPause or Play continue.
    void Pause();
    void UnPause();
    /// Stops the clip and its one-shots.
    void Stop();
    /// Plays `clip` once over whatever plays, at volume() times `volumeScale`.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

    static void RegisterType(TypeRegistry& registry);

private:
    AudioBackend* Backend() const;
    AudioBackend::VoiceId Voice() const;

    Ref<AudioClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_playOnAwake = true;
    mutable AudioBackend::VoiceId m_voice = 0;
    mutable AudioBackend* m_backend = nullptr;
};

} // namespace Engine
