#pragma once
// Holds the mesh a MeshRenderer on the same object draws. `sharedMesh` may be shared with
// others; the first read of `mesh()` gives this object its own copy.

#include "Engine/Core/Component.h"
#include "Engine/Rendering/Mesh.h"

#include <memory>

namespace Engine {

class MeshFilter : public Component {
public:
    Mesh* sharedMesh() const { return m_mesh.get(); }
    void SetSharedMesh(Mesh* mesh);
    /// This object's own copy of the mesh (made on first access), or none without a mesh.
    Mesh* mesh();
    void SetMesh(Mesh* mesh) { SetSharedMesh(mesh); }

private:
    Ref<Mesh> m_mesh;
    std::unique_ptr<Mesh> m_own;
};

} // namespace Engine
