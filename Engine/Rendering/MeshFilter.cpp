#include "Engine/Rendering/MeshFilter.h"

namespace Engine {

void MeshFilter::SetSharedMesh(Mesh* mesh)
{
    m_mesh = Ref<Mesh>(mesh);
    if (m_own && mesh != m_own.get())
        m_own.reset();
}

Mesh* MeshFilter::mesh()
{
    Mesh* current = m_mesh.get();
    if (!current || current == m_own.get())
        return current;
    m_own = current->Clone();
    m_mesh = Ref<Mesh>(m_own.get());
    return m_own.get();
}

} // namespace Engine
