/*
 * Rewrites the texture coordinates of a cube mesh so that each face shows its own rectangle. Awake
 * settles the rectangles, keeps the filter's mesh and calls SetUVs, which can be called again
 * after a rectangle changes. The corner tables tie each face to its four vertices.
 */
#include "Brantel/Display/Components/SetCubeUvs.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <array>

namespace Brantel::Display::Components {

namespace {

// Per face, the vertices at the rectangle's corners A (x, y), B (x + w, y), C (x, y - h) and
// D (x + w, y - h) in the built-in cube's layout.
using Corners = std::array<size_t, 4>;
// Together the six tables name each index from 0 to 23 exactly once, so no face overwrites
// another's corners.
constexpr Corners kFront{2, 3, 0, 1};
constexpr Corners kBack{6, 7, 10, 11};
constexpr Corners kLeft{19, 17, 16, 18};
constexpr Corners kRight{23, 21, 20, 22};
constexpr Corners kTop{4, 5, 8, 9};
constexpr Corners kBottom{15, 13, 12, 14};

void WriteFace(std::vector<Engine::Vector2>& uv, const Corners& corners, Engine::Rect r)
{
    // Height is subtracted because y is the top edge: the default rectangle (0, 1, 1, 1) gives
    // corners (0, 1), (1, 1), (0, 0) and (1, 0).
    uv[corners[0]] = {r.x, r.y};
    uv[corners[1]] = {r.x + r.width, r.y};
    uv[corners[2]] = {r.x, r.y - r.height};
    uv[corners[3]] = {r.x + r.width, r.y - r.height};
}

} // namespace

void SetCubeUvs::Awake()
{
    // This overwrites the other five rectangles, and only here: a later change to UvsFront
    // followed by SetUVs alters the front face alone.
    if (AllSameAsFront)
        UvsBack = UvsLeft = UvsRight = UvsTop = UvsBottom = UvsFront;
    if (auto* filter = GetComponent<Engine::MeshFilter>())
        m_mesh = filter->mesh();
    SetUVs();
}

void SetCubeUvs::SetUVs()
{
    Engine::Mesh* mesh = m_mesh.get();
    if (!mesh)
        return;
    // The tables index up to 23, so a smaller array would be written out of range. In a larger
    // one, the entries from 24 on are left as they are.
    if (mesh->uv.size() < 24) {
        Engine::Log::Error("SetCubeUvs needs the 24-vertex cube mesh on " + gameObject()->name(), this);
        return;
    }
    WriteFace(mesh->uv, kFront, UvsFront);
    WriteFace(mesh->uv, kBack, UvsBack);
    WriteFace(mesh->uv, kLeft, UvsLeft);
    WriteFace(mesh->uv, kRight, UvsRight);
    WriteFace(mesh->uv, kTop, UvsTop);
    WriteFace(mesh->uv, kBottom, UvsBottom);
    mesh->MarkChanged();
}

void SetCubeUvs::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SetCubeUvs, Engine::MonoBehaviour>("Brantel.Display.Components.SetCubeUvs")
        .Field("AllSameAsFront", &SetCubeUvs::AllSameAsFront)
        .Field("UvsFront", &SetCubeUvs::UvsFront)
        .Field("UvsBack", &SetCubeUvs::UvsBack)
        .Field("UvsLeft", &SetCubeUvs::UvsLeft)
        .Field("UvsRight", &SetCubeUvs::UvsRight)
        .Field("UvsTop", &SetCubeUvs::UvsTop)
        .Field("UvsBottom", &SetCubeUvs::UvsBottom);
}

} // namespace Brantel::Display::Components
