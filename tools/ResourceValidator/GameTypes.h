#pragma once
// The classes of every game in the tree, so that one validator knows what any shipped file names.

namespace Engine {
class TypeRegistry;
}

namespace Tools {

/// Registers the framework's types and each game's.
void RegisterGameTypes(Engine::TypeRegistry& registry);

} // namespace Tools
