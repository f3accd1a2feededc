/*
 * Holds the one current audio system, which owns the back-end and is registered with the runtime
 * that was current at its creation. A new back-end means a new system.
 */
#include "Engine/Audio/AudioSystem.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/Null/NullAudioBackend.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Core/Time.h"

namespace Engine {

namespace {

std::unique_ptr<AudioSystem>& Slot()
{
    static ProcessState<std::unique_ptr<AudioSystem>> slot;
    return *slot;
}

} // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : m_backend(std::move(backend))
{
    // A back-end starts with the listener settings made before it existed. It must not be null.
    m_backend->SetListenerPaused(AudioListener::pause());
    m_backend->SetListenerGain(AudioListener::volume());
    m_runtime = Runtime::Current();
    if (m_runtime)
        m_runtime->AddSystem(this);
}

AudioSystem::~AudioSystem()
{
    // The runtime is touched only while it is still the current one; otherwise the pointer may be
    // stale.
    if (m_runtime && Runtime::Current() == m_runtime)
        m_runtime->RemoveSystem(this);
}

AudioSystem& AudioSystem::Get()
{
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>());
    return *slot;
}

AudioSystem* AudioSystem::Existing() { return Slot().get(); }

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend)
{
    // The new system is built before the assignment destroys the old one.
    Slot() = std::make_unique<AudioSystem>(std::move(backend));
}

void AudioSystem::EndFrame() { m_backend->Advance(Time::unscaledDeltaTime()); }

} // namespace Engine
