#pragma once
// Keeps a scene object hidden until its one run per installation, then shows it.

#include "Brantel/GameObjects/Components/AbstractClasses/RunOnce.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"

namespace Brantel::GameObjects::Components {

class EnableGameObjectOnce : public AbstractClasses::RunOnce {
public:
    Engine::Ref<Engine::GameObject> Target;

    /// Hides the target before the base creation step, on every load of the scene.
    void Awake() override;
    void RunOnceMethod() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameObjects::Components
