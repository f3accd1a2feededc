#pragma once
// Turns this object to face another one, late in every frame so it sees where that one ended up.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Transform.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Placement::Components {

class LookAtTransform : public Engine::MonoBehaviour {
public:
    /// The object to face (the field keeps its historical spelling, which scene files use).
    Engine::Ref<Engine::Transform> LookAtTansform;

    void LateUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Display::Placement::Components
