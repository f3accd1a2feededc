#pragma once
// Keeps development aids (test buttons, on-screen and disk logs) out of builds that are not
// debug builds: outside a debug build its object is deactivated and destroyed as it wakes,
// before any other component of the object or its children is enabled.

#include "Engine/Core/Behaviour.h"

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Debugging::Components {

class DestroyUnlessDebugBuild : public Engine::MonoBehaviour {
public:
    // Ahead of every other component of the scene, so none on this object wakes first.
    static constexpr int32_t ExecutionOrder = -2000;

    void Awake() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Debugging::Components
