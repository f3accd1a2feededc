/*
 * Awake attaches one shared callback to the click event of the button and of the event trigger,
 * whichever the object has; the callback leads to PlayClickSound. Nothing is unhooked later, as
 * the callback checks for itself that the component still exists.
 */
#include "App/Plugins/ButtonSoundsEditor/ButtonClickSound.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventTrigger.h"

#include <functional>

namespace Assets::Plugins::ButtonSoundsEditor {

void ButtonClickSound::Awake()
{
    // The button or trigger may outlive this component; the listener must not reach it then.
    const Engine::Ref<ButtonClickSound> self(this);
    const std::function<void()> play = [self] {
        if (self)
            self->PlayClickSound();
    };
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.AddListener(play);
    if (auto* trigger = GetComponent<Engine::EventTrigger>()) {
        Engine::EventTrigger::Entry* click = nullptr;
        int clicks = 0;
        // Taken by reference, so the listener below lands on the trigger's own entry and not on a
        // copy.
        for (Engine::EventTrigger::Entry& entry : trigger->triggers)
            if (entry.eventID == Engine::EventTriggerType::PointerClick) {
                click = &entry;
                ++clicks;
            }
        // With no click entry there is nothing to attach to, and with two or more none is chosen,
        // so the sound is left off.
        if (clicks == 1)
            click->callback.AddListener(play);
    }
}

void ButtonClickSound::PlayClickSound()
{
    if (AudioSource && ClickSound)
        AudioSource->PlayOneShot(ClickSound.get());
}

void ButtonClickSound::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ButtonClickSound, Engine::MonoBehaviour>("Assets.Plugins.ButtonSoundsEditor.ButtonClickSound")
        .Field("AudioSource", &ButtonClickSound::AudioSource)
        .Field("ClickSound", &ButtonClickSound::ClickSound)
        .Method("PlayClickSound", &ButtonClickSound::PlayClickSound);
}

} // namespace Assets::Plugins::ButtonSoundsEditor
