#pragma once
// What the escape key (the back key on phones) does: load a scene, or quit.

#include "Engine/Core/Behaviour.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Input::Components {

class OnEscapeLoadScene : public Engine::MonoBehaviour {
public:
    std::string SceneName;

    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

/// The older name of OnEscapeLoadScene; warns when created.
class OnEscapeLoadLevel : public Engine::MonoBehaviour {
public:
    std::string SceneName;

    void Awake() override;
    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class OnEscapeQuit : public Engine::MonoBehaviour {
public:
    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Input::Components
