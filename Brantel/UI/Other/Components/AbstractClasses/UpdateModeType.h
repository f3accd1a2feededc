#pragma once
// How an animated display treats values that arrive while its change effect is playing.

#include <cstdint>

namespace Brantel::UI::Other::Components::AbstractClasses {

enum class UpdateModeType : int32_t {
    Immediate = 0, ///< every new value starts its effect at once, even over a running one
    Aggregated = 1, ///< only the newest value waits for the running effect to end
    Queued = 2, ///< every distinct value is shown in turn, one effect each
};

} // namespace Brantel::UI::Other::Components::AbstractClasses
