/*
 * Holds timed line segments and turns each into a stretched cube draw. A presented frame runs
 * BeginFrame, AppendDraws, then FrameDrawn. A line is dropped only once it has been marked as
 * drawn and its time is up, so even a line of zero duration gets its frame.
 */
#include "Engine/Rendering/DebugLines.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/Mesh.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>

namespace Engine {

void DebugLines::Add(Vector3 start, Vector3 end, Color color, float duration)
{
    // AppendDraws divides by the length, so a segment without one must not be stored.
    if (glm::length(end - start) <= 0)
        return;
    m_lines.push_back({start, end, color, Time::time() + std::max(duration, 0.0f), false});
}

void DebugLines::AppendDraws(std::vector<DrawItem>& draws) const
{
    if (m_lines.empty())
        return;
    const Mesh* cube = Mesh::GetPrimitive(PrimitiveType::Cube);
    for (const Line& line : m_lines) {
        const Vector3 along = line.end - line.start;
        const float length = glm::length(along);
        // The rotation that takes the cube's z axis onto the line's direction.
        const Quaternion turn = glm::rotation(Vector3(0, 0, 1), along / length);
        DrawItem item;
        item.label = "DebugLine";
        item.mesh = cube;
        // Applied right to left: stretch along z, turn onto the line, move to its midpoint.
        item.model = glm::translate(Matrix4x4(1), (line.start + line.end) * 0.5f) * glm::mat4_cast(turn) *
                     glm::scale(Matrix4x4(1), Vector3(kThickness, kThickness, length));
        item.color = line.color;
        item.lit = false;
        item.blended = line.color.a < 1;
        draws.push_back(item);
    }
}

void DebugLines::BeginFrame(float gameTime)
{
    std::erase_if(m_lines, [gameTime](const Line& line) { return line.drawn && gameTime >= line.until; });
}

void DebugLines::FrameDrawn()
{
    for (Line& line : m_lines)
        line.drawn = true;
}

} // namespace Engine
