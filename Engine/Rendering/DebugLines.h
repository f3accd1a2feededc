#pragma once
// Development aid: coloured line segments drawn in the world view for a while, over the scene.
// Each line is drawn as a thin unlit box, so every back-end shows (or records) it without a line
// primitive of its own.

#include "Engine/Core/Math.h"
#include "Engine/Rendering/RenderBackend.h"

#include <vector>

namespace Engine {

class DebugLines {
public:
    /// World-space thickness of every line.
    static constexpr float kThickness = 0.02f;

    /// Keeps the segment until `duration` seconds of game time have passed, and at least for the
    /// next drawn frame. Zero-length segments are ignored.
    void Add(Vector3 start, Vector3 end, Color color, float duration);
    /// Appends one unlit draw per live line, labelled "DebugLine".
    void AppendDraws(std::vector<DrawItem>& draws) const;
    /// Before a presented frame: drops the lines already drawn whose time is up.
    void BeginFrame(float gameTime);
    /// After a presented frame: every line has now been seen at least once.
    void FrameDrawn();
    size_t count() const { return m_lines.size(); }

private:
    struct Line {
        Vector3 start;
        Vector3 end;
        Color color;
        float until;
        bool drawn = false;
    };
    std::vector<Line> m_lines;
};

} // namespace Engine
