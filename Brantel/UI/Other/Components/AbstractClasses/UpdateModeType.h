#pragma once
// How an animated display treats values that arrive while its change effect is playing.

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Other::Components::AbstractClasses {

enum class UpdateModeType : int32_t {
    Immediate = 0, ///< every new value starts its effect at once, even over a running one
    Aggregated = 1, ///< only the newest value waits for the running effect to end
    Queued = 2, ///< every distinct value is shown in turn, one effect each
};

/// Registers the enumeration so files may name its values.
void RegisterUpdateModeType(Engine::TypeRegistry& registry);

} // namespace Brantel::UI::Other::Components::AbstractClasses
