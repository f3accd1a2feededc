#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the UI widgets, layout and event classes.
void RegisterUITypes(TypeRegistry& registry);

} // namespace Engine
