#pragma once
// A click on the button (or on the object's event-trigger click entry) plays a sound once on a
// chosen source, over whatever that source plays.

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Assets::Plugins::ButtonSoundsEditor {

class ButtonClickSound : public Engine::MonoBehaviour {
public:
    /// The source that plays the click.
    Engine::Ref<Engine::AudioSource> AudioSource;
    /// The click.
    Engine::Ref<Engine::AudioClip> ClickSound;

    /// Wires PlayClickSound to the button and to a single pointer-click trigger entry.
    void Awake() override;
    /// Plays ClickSound once on AudioSource; nothing when either is missing.
    void PlayClickSound();

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Assets::Plugins::ButtonSoundsEditor
