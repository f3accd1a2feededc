#pragma once
// The lane game's one registration function: every class of its own a scene file can name.

namespace Engine {
class TypeRegistry;
}

namespace LaneBall {

/// Registers the game's types; through `TypeRegistry::RegisterLibrary("LaneBall", &RegisterTypes)`.
void RegisterTypes(Engine::TypeRegistry& registry);

} // namespace LaneBall
