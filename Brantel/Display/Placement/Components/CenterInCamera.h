#pragma once
// Keeps this object centred on the main camera in x and y; its own depth moves by Offset.z each
// frame (so a non-zero depth offset drifts, as designers of this component expect).

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Placement::Components {

class CenterInCamera : public Engine::MonoBehaviour {
public:
    Engine::Vector3 Offset{0, 0, 0};

    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Display::Placement::Components
