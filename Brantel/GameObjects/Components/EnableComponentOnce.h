#pragma once
// Keeps a component disabled until its one run per installation, then enables it.

#include "Brantel/GameObjects/Components/AbstractClasses/RunOnce.h"
#include "Engine/Core/Object.h"

namespace Brantel::GameObjects::Components {

class EnableComponentOnce : public AbstractClasses::RunOnce {
public:
    Engine::Ref<Engine::Behaviour> Component;

    /// Disables the component before the base creation step, on every load of the scene.
    void Awake() override;
    void RunOnceMethod() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameObjects::Components
