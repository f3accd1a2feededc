#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the animator, its controller asset, the legacy player and particle systems.
void RegisterAnimationTypes(TypeRegistry& registry);

} // namespace Engine
