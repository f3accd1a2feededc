/*
 * Tracks the mesh an object draws and whether it is a private copy. The current mesh is always
 * reached through m_mesh, while m_own keeps a copy made by mesh() alive and is empty otherwise.
 */
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

void MeshFilter::SetSharedMesh(Mesh* mesh)
{
    m_mesh = Ref<Mesh>(mesh);
    // Setting the private copy again must keep it, or m_mesh would refer to a destroyed mesh; any
    // other mesh, or null, releases it.
    if (m_own && mesh != m_own.get())
        m_own.reset();
}

PrimitiveType MeshFilter::primitive() const
{
    // Matches by address, not by shape. A private copy of a sphere therefore reads as Cube, as do
    // a loaded mesh and no mesh.
    for (PrimitiveType t : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder, PrimitiveType::Cube,
                            PrimitiveType::Plane, PrimitiveType::Quad})
        if (m_mesh.get() && m_mesh.get() == Mesh::GetPrimitive(t))
            return t;
    return PrimitiveType::Cube;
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

void MeshFilter::RegisterType(TypeRegistry& registry)
{
    registry.Enum<PrimitiveType>("Engine.PrimitiveType", {{"Sphere", PrimitiveType::Sphere},
                                                          {"Capsule", PrimitiveType::Capsule},
                                                          {"Cylinder", PrimitiveType::Cylinder},
                                                          {"Cube", PrimitiveType::Cube},
                                                          {"Plane", PrimitiveType::Plane},
                                                          {"Quad", PrimitiveType::Quad}});
    registry.Class<MeshFilter, Component>("Engine.MeshFilter")
        .Field("sharedMesh", &MeshFilter::meshRef, &MeshFilter::SetMeshRef)
        .Field("primitive", &MeshFilter::primitive, &MeshFilter::SetPrimitive)
        .ReadOnly();
}

} // namespace Engine
