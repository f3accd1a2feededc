#pragma once
// Registration blocks of the core object model (the classes in Engine/Core stay free of
// reflection code; their tables live here).

namespace Engine {

class TypeRegistry;

/// Object, GameObject, Component, Transform, Behaviour and MonoBehaviour.
void RegisterCoreTypes(TypeRegistry& registry);

} // namespace Engine
