#pragma once
// Immediate-mode debug widgets (Dear ImGui) over whatever render back-end is installed. Code
// adds a window function; once per frame, after LateUpdate, the runtime opens a GUI frame fed
// from the input system (pointer and left button), calls every window function in the order
// added, and keeps the frame's draw lists. The render system draws them as one overlay above
// the UI, as textured triangles through the ordinary back-end interface: the GL back-end shows
// them, the null back-end only records them (labelled "ImmediateGui"), and a runtime without a
// renderer still runs the widgets, so clicks work in headless runs.
//
// Coordinates in window functions are ImGui's: pixels from the top-left corner of the screen.

#include <cstdint>
#include <functional>

namespace Engine {

class ImmediateGui {
public:
    using WindowFunction = std::function<void()>;

    /// Adds a function called inside every GUI frame of the current runtime; returns its id.
    static int32_t Add(WindowFunction window);
    /// Removes it; unknown ids and calls without a runtime are ignored.
    static void Remove(int32_t id);
    /// Number of GUI frames run by the current runtime (0 without one).
    static int32_t FramesRun();
};

} // namespace Engine
