#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the animator, its controller asset (and the ".controller.json" file kind), the
/// legacy player and particle systems.
void RegisterAnimationTypes(TypeRegistry& registry);

} // namespace Engine
