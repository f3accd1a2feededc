/*
 * Works out a mesh renderer's world box from its mesh's local box and the object's matrix, and
 * registers the class for reflection.
 */
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/MeshFilter.h"

namespace Engine {

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m)
{
    const Vector3 c = Vector3(m * Vector4(local.center, 1));
    Vector3 e(0);
    // Absolute values keep the box around a rotated mesh: extents (1, 1, 1) turned 45 degrees
    // about y become about (1.41, 1, 1.41).
    for (int i = 0; i < 3; ++i)
        e += glm::abs(Vector3(m[i])) * local.extents[i];
    return Bounds(c, e * 2.0f);
}

Bounds MeshRenderer::bounds() const
{
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh)
        return Bounds(transform()->position(), Vector3(0));
    return TransformBounds(mesh->bounds(), transform()->localToWorldMatrix());
}

void MeshRenderer::RegisterType(TypeRegistry& registry)
{
    registry.Class<MeshRenderer, Renderer>("Engine.MeshRenderer");
}

} // namespace Engine
