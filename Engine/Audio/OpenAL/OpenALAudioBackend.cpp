/*
 * Plays clips through OpenAL with one source per voice and an extra one per one-shot, which
 * Advance deletes once it has ended. Clips become 16-bit buffers on first use and are shared by
 * later plays. Two flags tell why a voice is held, its own pause or the listener's, and it sounds
 * only when neither applies. Everything acts on the context that Open makes current, so Open has
 * to succeed first.
 */
#include "Engine/Audio/OpenAL/OpenALAudioBackend.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Engine {

namespace {

// Opening the device makes OpenAL Soft and the system sound libraries under it (ALSA, without a
// sound card, a dozen lines) write to stderr themselves; the game says what happened in one
// notice of its own instead. OpenAL Soft's own lines have a switch, which is left alone when
// someone sets it to look into the sound set-up. The system libraries have none: their output is
// sent to /dev/null while the device opens, which happens before the game runs anything else.
class QuietSoundLibraries {
public:
    QuietSoundLibraries()
    {
        // Read once, on first use: the setenv below sets this same variable, and a second object
        // would otherwise take it for the user's own choice.
        static const bool askedFor = std::getenv("ALSOFT_LOGLEVEL") != nullptr;
        if (askedFor)
            return; // let everything through
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // Text already buffered must go out to the real stderr before it is redirected.
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // If any step fails, the saved descriptor is given up and stderr stays as it was; m_saved
        // at -1 tells the destructor there is nothing to restore.
        if (m_saved < 0 || null < 0 || dup2(null, STDERR_FILENO) < 0) {
            if (m_saved >= 0)
                close(m_saved);
            m_saved = -1;
        }
        // After dup2 stderr holds the file by itself, so this descriptor is no longer needed.
        if (null >= 0)
            close(null);
    }
    ~QuietSoundLibraries()
    {
        if (m_saved < 0)
            return;
        // Anything still buffered from the quiet period goes to /dev/null, not to the restored
        // stderr.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    // A copy would restore and close the same descriptor twice.
    QuietSoundLibraries(const QuietSoundLibraries&) = delete;
    QuietSoundLibraries& operator=(const QuietSoundLibraries&) = delete;

private:
    int m_saved = -1;
};

} // namespace

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open(std::string* why)
{
    ALCdevice* device = nullptr;
    {
        // The scope ends right after the call, so stderr is back before anything else is reported.
        QuietSoundLibraries quiet;
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        if (why)
            *why = "no sound device could be opened";
        return nullptr;
    }
    ALCcontext* context = nullptr;
    {
        QuietSoundLibraries quiet;
        context = alcCreateContext(device, nullptr);
    }
    // The context may exist and still fail to become current; then it is destroyed before its
    // device is closed.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        if (why)
            *why = "the sound device gave no playback context";
        return nullptr;
    }
    std::unique_ptr<OpenALAudioBackend> backend(new OpenALAudioBackend());
    backend->m_device = device;
    backend->m_context = context;
    return backend;
}

// Order matters: OpenAL refuses to delete a buffer still attached to a source, so sources go
// first; the context must be released before it is destroyed, and the device closes last.
OpenALAudioBackend::~OpenALAudioBackend()
{
    for (auto& [id, voice] : m_voices) {
        for (OneShot& shot : voice.oneShots)
            alDeleteSources(1, &shot.source);
        alDeleteSources(1, &voice.source);
    }
    for (auto& [id, buffer] : m_buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (m_context)
        alcDestroyContext(m_context);
    if (m_device)
        alcCloseDevice(m_device);
}

OpenALAudioBackend::Voice* OpenALAudioBackend::Find(VoiceId voice)
{
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}
const OpenALAudioBackend::Voice* OpenALAudioBackend::Find(VoiceId voice) const
{
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

int OpenALAudioBackend::SourceState(unsigned source) const
{
    // If the query fails, OpenAL leaves the variable alone and the source counts as not started.
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// Gives the buffer of a clip, converting and uploading it on first use and finding it by instance
// ID afterwards.
unsigned OpenALAudioBackend::BufferFor(const AudioClip& clip)
{
    if (auto it = m_buffers.find(clip.GetInstanceID()); it != m_buffers.end())
        return it->second;
    const int32_t channels = std::clamp(clip.channels(), 1, 2);
    // Filled with zeros, so a clip without samples plays as silence of its full length.
    std::vector<int16_t> pcm(static_cast<size_t>(clip.samples()) * static_cast<size_t>(channels), 0);
    const std::vector<float>& data = clip.data();
    if (!data.empty())
        for (size_t frame = 0; frame < static_cast<size_t>(clip.samples()); ++frame)
            for (int32_t c = 0; c < channels; ++c) {
                // Extra channels beyond two are dropped; the first two carry the sound.
                const float v = data[frame * static_cast<size_t>(clip.channels()) + static_cast<size_t>(c)];
                // Clamping first keeps loud samples from wrapping round: 1.5 becomes 32767, and
                // 0.5 becomes 16384. With six channels, frame 2 channel 1 is read from index 13
                // and written to index 5.
                pcm[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                    static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
            }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.frequency());
    m_buffers[clip.GetInstanceID()] = buffer;
    return buffer;
}

AudioBackend::VoiceId OpenALAudioBackend::CreateVoice()
{
    Voice v;
    alGenSources(1, &v.source);
    const VoiceId id = m_nextId++;
    m_voices[id] = v;
    return id;
}

void OpenALAudioBackend::DestroyVoice(VoiceId voice)
{
    Voice* v = Find(voice);
    if (!v)
        return;
    alSourceStop(v->source);
    for (OneShot& shot : v->oneShots) {
        alSourceStop(shot.source);
        alDeleteSources(1, &shot.source);
    }
    // The source goes before the map entry, because v points into that entry.
    alDeleteSources(1, &v->source);
    m_voices.erase(voice);
}

// Pauses a source just started while the listener is paused and marks it, so that
// SetListenerPaused starts it later.
void OpenALAudioBackend::Hold(unsigned source, bool& held)
{
    if (m_listenerPaused) {
        alSourcePause(source);
        held = true;
    }
}

void OpenALAudioBackend::Play(VoiceId voice, const AudioClip& clip)
{
    Voice* v = Find(voice);
    if (!v)
        return;
    // OpenAL does not let a playing or paused source change its buffer, so it is stopped first.
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    alSourcePlay(v->source);
    v->userPaused = false;
    v->heldByListener = false;
    Hold(v->source, v->heldByListener);
}

void OpenALAudioBackend::Pause(VoiceId voice)
{
    Voice* v = Find(voice);
    // With nothing playing there is nothing to hold. A voice already held by the listener is in
    // the paused state and passes, so it stays paused after the listener resumes.
    if (!v || SourceState(v->source) == AL_STOPPED || SourceState(v->source) == AL_INITIAL)
        return;
    v->userPaused = true;
    alSourcePause(v->source);
}

void OpenALAudioBackend::Resume(VoiceId voice)
{
    Voice* v = Find(voice);
    // Playing a source that already plays would restart it, so only a voice paused by its own
    // Pause goes on.
    if (!v || !v->userPaused)
        return;
    v->userPaused = false;
    // Under a listener pause the voice just changes its reason for waiting; SetListenerPaused
    // starts it.
    if (m_listenerPaused)
        v->heldByListener = true;
    else
        alSourcePlay(v->source);
}

void OpenALAudioBackend::Stop(VoiceId voice)
{
    Voice* v = Find(voice);
    if (!v)
        return;
    alSourceStop(v->source);
    // Rewinding puts the source back to its initial state, not merely stopped.
    alSourceRewind(v->source);
    v->userPaused = v->heldByListener = false;
    for (OneShot& shot : v->oneShots) {
        alSourceStop(shot.source);
        alDeleteSources(1, &shot.source);
    }
    v->oneShots.clear();
}

void OpenALAudioBackend::PlayOneShot(VoiceId voice, const AudioClip& clip, float gainScale)
{
    Voice* v = Find(voice);
    if (!v)
        return;
    OneShot shot;
    // Kept so that SetGain can work out the one-shot's gain again: scale 0.5 gives 0.25 at voice
    // gain 0.5, and 0.5 once the voice goes to 1.
    shot.gainScale = gainScale;
    alGenSources(1, &shot.source);
    alSourcei(shot.source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    alSourcef(shot.source, AL_GAIN, v->gain * gainScale);
    ALfloat pitch = 1;
    // The voice's source is where SetPitch leaves the pitch in use, so it is read back from there.
    alGetSourcef(v->source, AL_PITCH, &pitch);
    alSourcef(shot.source, AL_PITCH, pitch);
    alSourcePlay(shot.source);
    if (m_listenerPaused)
        alSourcePause(shot.source);
    v->oneShots.push_back(shot);
}

void OpenALAudioBackend::SetGain(VoiceId voice, float gain)
{
    Voice* v = Find(voice);
    if (!v)
        return;
    v->gain = gain;
    alSourcef(v->source, AL_GAIN, gain);
    for (const OneShot& shot : v->oneShots)
        alSourcef(shot.source, AL_GAIN, gain * shot.gainScale);
}

void OpenALAudioBackend::SetPitch(VoiceId voice, float pitch)
{
    Voice* v = Find(voice);
    if (!v)
        return;
    // The device cannot play backwards or stand still; the slowest it takes stands in.
    const float p = std::max(pitch, 0.01f);
    alSourcef(v->source, AL_PITCH, p);
    for (const OneShot& shot : v->oneShots)
        alSourcef(shot.source, AL_PITCH, p);
}

void OpenALAudioBackend::SetLoop(VoiceId voice, bool loop)
{
    if (Voice* v = Find(voice))
        alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool OpenALAudioBackend::IsPlaying(VoiceId voice) const
{
    const Voice* v = Find(voice);
    if (!v || v->userPaused)
        return false;
    // A voice held by the listener is paused in OpenAL, yet still counts as playing to the caller.
    return v->heldByListener || SourceState(v->source) == AL_PLAYING;
}

bool OpenALAudioBackend::IsPaused(VoiceId voice) const
{
    const Voice* v = Find(voice);
    return v && v->userPaused;
}

float OpenALAudioBackend::Position(VoiceId voice) const
{
    const Voice* v = Find(voice);
    if (!v)
        return 0;
    const int state = SourceState(v->source);
    // A clip that has ended or never started reports 0.
    if (state != AL_PLAYING && state != AL_PAUSED)
        return 0;
    ALfloat seconds = 0;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

int32_t OpenALAudioBackend::ActiveOneShots(VoiceId voice) const
{
    const Voice* v = Find(voice);
    if (!v)
        return 0;
    int32_t n = 0;
    for (const OneShot& shot : v->oneShots) {
        const int state = SourceState(shot.source);
        // One-shots held by the listener count as still sounding.
        n += state == AL_PLAYING || state == AL_PAUSED;
    }
    return n;
}

// Pausing marks just the voices that were sounding, and resuming starts just the marked ones, so
// voices paused by their own Pause stay silent.
void OpenALAudioBackend::SetListenerPaused(bool paused)
{
    if (paused == m_listenerPaused)
        return;
    m_listenerPaused = paused;
    for (auto& [id, v] : m_voices) {
        if (paused) {
            if (!v.userPaused && SourceState(v.source) == AL_PLAYING) {
                alSourcePause(v.source);
                v.heldByListener = true;
            }
        } else if (v.heldByListener) {
            v.heldByListener = false;
            // The voice may have been paused on its own while the listener held it.
            if (!v.userPaused)
                alSourcePlay(v.source);
        }
        // One-shots need no flag: only the listener pauses them, so a paused one is always its to
        // resume.
        for (const OneShot& shot : v.oneShots) {
            const int state = SourceState(shot.source);
            if (paused && state == AL_PLAYING)
                alSourcePause(shot.source);
            else if (!paused && state == AL_PAUSED)
                alSourcePlay(shot.source);
        }
    }
}

void OpenALAudioBackend::SetListenerGain(float gain) { alListenerf(AL_GAIN, gain); }

void OpenALAudioBackend::Advance(float seconds)
{
    (void)seconds; // the device keeps its own time
    for (auto& [id, v] : m_voices)
        std::erase_if(v.oneShots, [this](OneShot& shot) {
            // Paused one-shots are kept, as they still have sound to play.
            if (SourceState(shot.source) != AL_STOPPED)
                return false;
            alDeleteSources(1, &shot.source);
            return true;
        });
}

} // namespace Engine
