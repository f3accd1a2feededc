#pragma once
// Runs contact detection in the runtime's fixed steps. Created on demand by the first shape or
// body made under a runtime, so a scene with shapes always gets contacts.

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/ContactWorld.h"

#include <memory>

namespace Engine {

class PhysicsSystem : public RuntimeSystem {
public:
    explicit PhysicsSystem(std::unique_ptr<ContactWorld> world);
    /// The current runtime's system, created with the default world when missing (none without a runtime).
    static PhysicsSystem* Ensure();
    static PhysicsSystem* Current();

    void FixedStep(float step) override;
    ContactWorld& world() { return *m_world; }

private:
    std::unique_ptr<ContactWorld> m_world;
};

} // namespace Engine
