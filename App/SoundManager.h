#pragma once
// The game's sound switch: the platform's global audio pause, shown on a button's picture. The
// pause is not stored; it lasts until the program ends, across scene loads.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {
class TypeRegistry;
}

class SoundManager : public Engine::MonoBehaviour {
public:
    /// The button whose picture shows the sound state.
    Engine::Ref<Engine::GameObject> soundControlButton;
    /// Shown while sound is off, and while it is on.
    Engine::Ref<Engine::Sprite> audioOffSprite;
    Engine::Ref<Engine::Sprite> audioOnSprite;

    void Start() override;
    /// Switches the global audio pause and the picture.
    void SoundControl();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ShowSprite(Engine::Sprite* sprite);
};
