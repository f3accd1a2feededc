#pragma once
// Base of what a tap or click anywhere does: ignored while a dialog is shown, and when it lands
// on a UI element of one of the blocking objects (or their children).

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Input::Components {

class OnMouseClickOrTap : public Engine::MonoBehaviour {
public:
    /// Objects whose UI elements swallow the tap.
    std::vector<Engine::Ref<Engine::GameObject>> BlockingGameObjects;

    void Update() override;

    /// What the tap does.
    virtual void RunMethod() = 0;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool IsBlocked() const;
};

/// Loads a scene on a tap.
class OnMouseClickOrTapLoadScene : public OnMouseClickOrTap {
public:
    std::string SceneName;

    void RunMethod() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

/// The older name of OnMouseClickOrTapLoadScene; warns when created.
class OnMouseClickOrTapLoadLevel : public OnMouseClickOrTap {
public:
    std::string SceneName;

    void Awake() override;
    void RunMethod() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Input::Components
