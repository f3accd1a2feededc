/*
 * Simulates playback with plain numbers: calls change a voice's state, and Advance moves positions
 * and one-shot times forward. Calls with an unknown voice do nothing, and queries on one answer
 * false or zero.
 */
#include "Engine/Audio/Null/NullAudioBackend.h"

#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioBackend::VoiceId NullAudioBackend::CreateVoice()
{
    // Ids count up from 1, which leaves 0 free to mean no voice.
    const VoiceId id = m_nextId++;
    m_voices.emplace(id, Voice{});
    return id;
}

void NullAudioBackend::DestroyVoice(VoiceId voice) { m_voices.erase(voice); }

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const
{
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice)
{
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

void NullAudioBackend::Play(VoiceId voice, const AudioClip& clip)
{
    if (Voice* v = Find(voice)) {
        v->length = clip.length();
        v->position = 0;
        // A clip without length never starts, so Advance never takes fmod by zero.
        v->playing = v->length > 0;
        v->paused = false;
    }
}

void NullAudioBackend::Pause(VoiceId voice)
{
    // Only a playing voice can be paused; otherwise the flag would hold back its one-shots with no
    // clip to pause.
    if (Voice* v = Find(voice); v && v->playing)
        v->paused = true;
}

void NullAudioBackend::Resume(VoiceId voice)
{
    if (Voice* v = Find(voice))
        v->paused = false;
}

void NullAudioBackend::Stop(VoiceId voice)
{
    // Gain, pitch and loop survive a stop; only playback is reset.
    if (Voice* v = Find(voice)) {
        v->playing = false;
        v->paused = false;
        v->position = 0;
        v->oneShots.clear();
    }
}

void NullAudioBackend::PlayOneShot(VoiceId voice, const AudioClip& clip, float)
{
    // Just the remaining time is kept; the gain scale has no effect without sound.
    if (Voice* v = Find(voice); v && clip.length() > 0)
        v->oneShots.push_back(clip.length());
}

void NullAudioBackend::SetGain(VoiceId voice, float gain)
{
    if (Voice* v = Find(voice))
        v->gain = gain;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch)
{
    if (Voice* v = Find(voice))
        v->pitch = pitch;
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop)
{
    if (Voice* v = Find(voice))
        v->loop = loop;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const
{
    const Voice* v = Find(voice);
    // The listener's pause is left out on purpose: a source held by it still counts as playing.
    return v && v->playing && !v->paused;
}

bool NullAudioBackend::IsPaused(VoiceId voice) const
{
    const Voice* v = Find(voice);
    return v && v->paused;
}

float NullAudioBackend::Position(VoiceId voice) const
{
    const Voice* v = Find(voice);
    return v ? v->position : 0;
}

int32_t NullAudioBackend::ActiveOneShots(VoiceId voice) const
{
    const Voice* v = Find(voice);
    return v ? static_cast<int32_t>(v->oneShots.size()) : 0;
}

float NullAudioBackend::EffectiveGain(VoiceId voice) const
{
    const Voice* v = Find(voice);
    return v ? v->gain * m_listenerGain : 0;
}

void NullAudioBackend::Advance(float seconds)
{
    // Nothing moves during a listener pause, one-shots included.
    if (m_listenerPaused || seconds <= 0)
        return;
    for (auto& [id, v] : m_voices) {
        // A pitch of 2 plays twice as fast; zero or negative pitch holds the position.
        const float step = seconds * std::max(v.pitch, 0.0f);
        if (v.playing && !v.paused) {
            v.position += step;
            if (v.position >= v.length) {
                if (v.loop) {
                    // Keeps the overshoot so loops stay in time: at 1.9 s of a 2 s clip, a step of
                    // 0.3 gives 2.2 and wraps to 0.2.
                    v.position = std::fmod(v.position, v.length);
                } else {
                    v.playing = false;
                    v.position = 0;
                }
            }
        }
        if (v.paused)
            continue; // pausing a source holds its one-shots too
        // One-shots run at the voice's pitch even when its clip has ended: at pitch 2, one second
        // of sound is gone after half a second.
        for (float& left : v.oneShots)
            left -= step;
        std::erase_if(v.oneShots, [](float left) { return left <= 0; });
    }
}

} // namespace Engine
