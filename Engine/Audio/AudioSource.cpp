/*
 * Forwards a source's settings and playback calls to one voice of the current back-end. The voice
 * is made on first need, and made again when the back-end has been replaced, so the calls go
 * through Backend() and Voice() rather than the raw members. A voice of 0 means none exists yet.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

AudioSource::~AudioSource()
{
    // The back-end may already be gone when a runtime is torn down after its system.
    if (m_voice && AudioSystem::Existing() && &AudioSystem::Existing()->backend() == m_backend)
        m_backend->DestroyVoice(m_voice);
}

// Gives the current back-end and makes sure m_voice belongs to it. A new voice gets the stored
// gain, pitch and loop, but a clip that was playing on the old back-end is not restarted.
AudioBackend* AudioSource::Backend() const
{
    AudioBackend& backend = AudioSystem::Get().backend();
    if (m_backend != &backend) { // first use, or the back-end was replaced
        m_backend = &backend;
        m_voice = backend.CreateVoice();
        backend.SetGain(m_voice, m_volume);
        backend.SetPitch(m_voice, m_pitch);
        backend.SetLoop(m_voice, m_loop);
    }
    return m_backend;
}

AudioBackend::VoiceId AudioSource::Voice() const
{
    // Must run first, as it may replace m_voice.
    Backend();
    return m_voice;
}

void AudioSource::SetClip(Ref<AudioClip> clip)
{
    // Setting the same clip again leaves it playing.
    if (m_clip == clip)
        return;
    if (m_voice)
        Backend()->Stop(Voice());
    m_clip = clip;
}

void AudioSource::SetVolume(float volume)
{
    m_volume = Mathf::Clamp01(volume);
    Backend()->SetGain(Voice(), m_volume);
}

void AudioSource::SetPitch(float pitch)
{
    // Stored as given; the back-ends deal with zero and negative values themselves.
    m_pitch = pitch;
    Backend()->SetPitch(Voice(), m_pitch);
}

void AudioSource::SetLoop(bool loop)
{
    m_loop = loop;
    Backend()->SetLoop(Voice(), m_loop);
}

// Without a voice nothing can be playing, so a mere query creates none.
bool AudioSource::isPlaying() const { return m_voice && Backend()->IsPlaying(Voice()); }

float AudioSource::time() const { return m_voice ? Backend()->Position(Voice()) : 0; }

void AudioSource::Play()
{
    if (AudioClip* c = m_clip.get())
        Backend()->Play(Voice(), *c);
}

void AudioSource::Pause() { Backend()->Pause(Voice()); }

void AudioSource::UnPause() { Backend()->Resume(Voice()); }

void AudioSource::Stop() { Backend()->Stop(Voice()); }

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale)
{
    if (clip)
        Backend()->PlayOneShot(Voice(), *clip, volumeScale);
}

void AudioSource::OnEnable()
{
    if (m_playOnAwake)
        Play();
}

void AudioSource::OnDisable()
{
    // A source that never had a voice does not get one just to be stopped.
    if (m_voice)
        Backend()->Stop(Voice());
}

void AudioSource::RegisterType(TypeRegistry& registry)
{
    // Fields are written through the setters, so a volume set by reflection is clamped and reaches
    // the voice too.
    registry.Class<AudioSource, Behaviour>("Engine.AudioSource")
        .Field("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Field("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Field("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Field("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Field("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
}

} // namespace Engine
