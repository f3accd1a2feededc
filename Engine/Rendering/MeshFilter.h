#pragma once
// Holds the mesh a MeshRenderer on the same object draws. `sharedMesh` may be shared with
// others; the first read of `mesh()` gives this object its own copy.

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Mesh.h"

#include <memory>

namespace Engine {

class TypeRegistry;

class MeshFilter : public Component {
public:
    /// Registers the class and its file fields.
    static void RegisterType(TypeRegistry& registry);
    Mesh* sharedMesh() const { return m_mesh.get(); }
    void SetSharedMesh(Mesh* mesh);
    /// This object's own copy of the mesh (made on first access), or none without a mesh.
    Mesh* mesh();
    void SetMesh(Mesh* mesh) { SetSharedMesh(mesh); }

    /// The mesh as a file reference.
    Ref<Mesh> meshRef() const { return m_mesh; }
    void SetMeshRef(Ref<Mesh> mesh) { SetSharedMesh(mesh.get()); }
    /// Files may name a built-in mesh instead ("primitive": "Cube"); read only, so the value
    /// read back is the built-in type of the current mesh, Cube when it is none of them.
    PrimitiveType primitive() const;
    void SetPrimitive(PrimitiveType type) { SetSharedMesh(Mesh::GetPrimitive(type)); }

private:
    Ref<Mesh> m_mesh;
    std::unique_ptr<Mesh> m_own;
};

} // namespace Engine
