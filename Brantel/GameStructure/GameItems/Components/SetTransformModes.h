#pragma once
// The non-generic homes of the placement modes used by the variable-driven setters.

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::GameItems::Components {

class SetPositionFromGameItemVariable {
public:
    enum class PositionModeType : int32_t { Global = 0, Local = 1 };
};

class SetRotationFromGameItemVariable {
public:
    enum class RotationModeType : int32_t { Global = 0, Local = 1 };
};

/// Registers both enumerations so files may name their values.
void RegisterSetTransformModes(Engine::TypeRegistry& registry);

} // namespace Brantel::GameStructure::GameItems::Components
