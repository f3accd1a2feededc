#pragma once
// Shows a hidden panel and hides a shown one (an about box, a settings sheet).

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"

namespace Engine {
class TypeRegistry;
}

class Open_Panel : public Engine::MonoBehaviour {
public:
    /// The panel to show and hide.
    Engine::Ref<Engine::GameObject> Panel;

    /// Switches the panel's own active flag; nothing without a panel.
    void OpenPanel();

    static void RegisterType(Engine::TypeRegistry& registry);
};
