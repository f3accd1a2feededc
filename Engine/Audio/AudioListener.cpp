/*
 * Keeps the global pause and volume apart from any back-end, so they can be set before an audio
 * system exists; the system's constructor reads them when it starts.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ProcessState.h"

namespace Engine {

namespace {

struct ListenerState {
    bool paused = false;
    float volume = 1;
};

ListenerState& State()
{
    static ProcessState<ListenerState> state;
    return *state;
}

} // namespace

bool AudioListener::pause() { return State().paused; }

void AudioListener::SetPause(bool paused)
{
    State().paused = paused;
    // Existing, not Get: changing the setting must not create an audio system.
    if (AudioSystem* system = AudioSystem::Existing())
        system->backend().SetListenerPaused(paused);
}

float AudioListener::volume() { return State().volume; }

void AudioListener::SetVolume(float volume)
{
    State().volume = Mathf::Clamp01(volume);
    // Sends the stored, clamped value: 1.5 reaches the back-end as 1.
    if (AudioSystem* system = AudioSystem::Existing())
        system->backend().SetListenerGain(State().volume);
}

} // namespace Engine
