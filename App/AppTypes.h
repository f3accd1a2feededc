#pragma once
// The game's one registration function: every App class a scene file can name.

namespace Engine {
class TypeRegistry;
}

/// Registers every App type; call once per registry, through
/// `TypeRegistry::RegisterLibrary("App", &RegisterAppTypes)`.
void RegisterAppTypes(Engine::TypeRegistry& registry);
