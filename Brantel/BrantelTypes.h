#pragma once
// The framework's one registration function: every Brantel class a scene or asset file can name.

namespace Engine {
class TypeRegistry;
}

namespace Brantel {

/// Registers every framework type; call once per registry, through
/// `TypeRegistry::RegisterLibrary("Brantel", &RegisterBrantelTypes)`.
void RegisterBrantelTypes(Engine::TypeRegistry& registry);

} // namespace Brantel
