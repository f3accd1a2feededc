#pragma once
// Tidies away a container once its last child has gone.

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameObjects::Components {

class AutoDestructWhenNoChildren : public Engine::MonoBehaviour {
public:
    /// Deactivate the object instead of destroying it.
    bool OnlyDeactivate = false;

    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameObjects::Components
