#pragma once
// Shows a message once per installation when its object first starts, without code.

#include "Engine/Core/Behaviour.h"
#include "Engine/Rendering/Sprite.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Dialogs::Components {

class ShowDialogOnce : public Engine::MonoBehaviour {
public:
    /// Remembered in the preferences store as "GeneralMessage." + DialogKey.
    std::string DialogKey;
    /// The dialog template; empty for the general one.
    std::string PrefabName;
    std::string TitleKey;
    std::string TextKey;
    std::string Text2Key;
    Engine::Ref<Engine::Sprite> Sprite;

    void Start() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::UI::Dialogs::Components
