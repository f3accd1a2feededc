/*
 * One shared slot decides which music object survives. Awake claims it or removes the newcomer,
 * OnDestroy frees it, and OnApplicationPause acts only for the holder.
 */
#include "App/MusicAcrossScenes.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace {

// A function-local static, so every instance sees the same slot.
Engine::Ref<MusicAcrossScenes>& Slot()
{
    static Engine::ProcessState<Engine::Ref<MusicAcrossScenes>> slot;
    return *slot;
}

} // namespace

MusicAcrossScenes* MusicAcrossScenes::playing() { return Slot().get(); }

void MusicAcrossScenes::Awake()
{
    if (Slot() && Slot().get() != this) {
        // Awake runs before any source of the new scene is enabled: this one never starts.
        if (auto* source = GetComponent<Engine::AudioSource>())
            source->SetPlayOnAwake(false);
        Destroy(gameObject());
        return;
    }
    Slot() = Engine::Ref<MusicAcrossScenes>(this);
    DontDestroyOnLoad(gameObject());
}

void MusicAcrossScenes::OnDestroy()
{
    // A removed duplicate is destroyed too; without this test it would empty the slot of the
    // object still playing.
    if (Slot().get() == this)
        Slot() = {};
}

void MusicAcrossScenes::OnApplicationPause(bool paused)
{
    auto* source = GetComponent<Engine::AudioSource>();
    if (!source || Slot().get() != this)
        return;
    if (paused) {
        // Leaving before the flag is set means a silent source is not started on return.
        if (Engine::Application::runInBackground() || !source->isPlaying())
            return;
        source->Pause();
        m_heldByPause = true;
    } else if (m_heldByPause) {
        m_heldByPause = false;
        source->UnPause();
    }
}

void MusicAcrossScenes::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<MusicAcrossScenes, Engine::MonoBehaviour>("MusicAcrossScenes");
}
