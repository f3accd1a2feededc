#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the shapes and bodies of the contact subsystem (bases first).
void RegisterPhysicsTypes(TypeRegistry& registry);

} // namespace Engine
