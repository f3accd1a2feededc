#pragma once
// The runtime's clocks as its parts read them: the frame number and the two times that waits and
// delayed destructions are measured against.

#include <cstdint>

namespace Engine {

struct FrameClock {
    int32_t frame = 0;
    double gameTime = 0; // scaled
    double unscaledTime = 0;
};

/// Slack for comparing accumulated times: a wait of exactly one frame ends in that frame.
inline constexpr double kClockEpsilon = 1e-7;

} // namespace Engine
