/*
 * Maps a flat vertex number to a quad and a corner: vertex 6 is corner 2, top right, of quad 1.
 * Colours are written straight into the caller's quads, which must outlive the mesh.
 */
#include "Engine/UI/UIMesh.h"

#include "Engine/UI/Graphic.h"

namespace Engine {

namespace {
// Corners of a unit square centred on the origin, which toWorld places and sizes.
constexpr Vector2 kCorners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
}

size_t UIMesh::vertexCount() const { return m_quads.size() * 4; }

Vector3 UIMesh::position(size_t vertex) const
{
    const Vector2 corner = kCorners[vertex % 4];
    return Vector3(m_quads[vertex / 4].toWorld * Vector4(corner.x, corner.y, 0, 1));
}

Color UIMesh::color(size_t vertex) const
{
    const UIQuad& q = m_quads[vertex / 4];
    return q.cornerColored ? q.cornerColors[vertex % 4] : q.color;
}

void UIMesh::SetColor(size_t vertex, Color color)
{
    UIQuad& q = m_quads[vertex / 4];
    if (!q.cornerColored) {
        // The quad's own colour moves into its corners; the draw's colour becomes neutral.
        q.cornerColors.fill(q.color);
        q.color = Color::white();
        q.cornerColored = true;
    }
    q.cornerColors[vertex % 4] = color;
}

} // namespace Engine
