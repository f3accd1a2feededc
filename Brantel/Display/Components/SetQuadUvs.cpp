/*
 * Maps a texture rectangle onto the first four vertices of a quad's mesh. Awake fetches the mesh
 * from the MeshFilter and then applies the Uvs field through SetUVs. A call to SetUVs before Awake
 * only stores the rectangle, which Awake applies later.
 */
#include "Brantel/Display/Components/SetQuadUvs.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Components {

void SetQuadUvs::Awake()
{
    if (auto* filter = GetComponent<Engine::MeshFilter>())
        m_mesh = filter->mesh();
    SetUVs(Uvs);
}

void SetQuadUvs::SetUVs(Engine::Rect rect)
{
    Uvs = rect;
    Engine::Mesh* mesh = m_mesh.get();
    if (!mesh)
        return;
    if (mesh->uv.size() < 4) {
        Engine::Log::Error("SetQuadUvs needs a mesh of at least 4 vertices on " + gameObject()->name(), this);
        return;
    }
    // The order is bottom-left, top-right, bottom-right, top-left, so the mesh's vertices must
    // follow it. A rectangle of x 0.5, y 0, width 0.5, height 1 gives (0.5, 0), (1, 1), (1, 0),
    // (0.5, 1).
    mesh->uv[0] = {rect.x, rect.y};
    mesh->uv[1] = {rect.x + rect.width, rect.y + rect.height};
    mesh->uv[2] = {rect.x + rect.width, rect.y};
    mesh->uv[3] = {rect.x, rect.y + rect.height};
    mesh->MarkChanged();
}

void SetQuadUvs::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SetQuadUvs, Engine::MonoBehaviour>("Brantel.Display.Components.SetQuadUvs")
        .Field("Uvs", &SetQuadUvs::Uvs);
}

} // namespace Brantel::Display::Components
