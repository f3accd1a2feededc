#pragma once
// One walk over a root canvas's tree, shared by what a frame needs of the UI: it lays out the
// parts marked since the last layout (everything when forced), places every element in world
// space top-down and lists the enabled graphics in drawing order. While it is open, an
// element's rectangle, world matrix and hit test are read from it, so drawing and the ray cast
// neither walk parent chains nor lay out again.
//
// Marks come from the UI's own setters. What the core changes without telling the UI (a new
// parent, another sibling place, activation, a local position set directly, a layout group's
// settings) is found by comparing with what the last layout saw.

#include "Engine/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

class CanvasPass {
public:
    CanvasPass(Canvas& root, bool forceLayout);
    ~CanvasPass();
    CanvasPass(const CanvasPass&) = delete;
    CanvasPass& operator=(const CanvasPass&) = delete;

    /// The enabled graphics on active objects under the canvas, in drawing order.
    const std::vector<Graphic*>& graphics() const { return m_graphics; }

    /// The open pass's stamp, 0 when none is open.
    static uint64_t openStamp();
    /// Counts every change the UI is told of (rectangles, graphics arriving, leaving, enabled
    /// or disabled, hit test settings, canvases); a ray cast stays valid while it holds.
    static uint64_t changeCount();
    static void NoteChange();
    /// True while a layout writes rectangles, whose setters then do not count as changes.
    static bool applyingLayout();
    /// Elements placed and layout groups run by canvas layout so far; a frame in which nothing
    /// changed adds none.
    static uint64_t layoutWork();

private:
    void Visit(GameObject* go, const RectTransform* parentRt, const Matrix4x4& parentWorld, bool force);
    static bool ScanChildren(GameObject* go, RectTransform* rt);

    uint64_t m_stamp = 0;
    std::vector<Graphic*> m_graphics;
};

} // namespace Engine
