/*
 * Puts together ready-made primitive objects and keeps the default material that they share.
 */
#include "Engine/Rendering/Primitives.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace Engine {

Material* DefaultMaterial()
{
    static std::unique_ptr<Material> material;
    // The static initialiser registers the reset once, on the first call. When the reset runs it
    // destroys the material and the next call builds a new one, so the pointer must not be kept
    // across a reset.
    static const bool registered = (Runtime::RegisterReset([] { material.reset(); }), true);
    (void)registered;
    if (!material) {
        material = std::make_unique<Material>("Standard");
        material->SetName("Default-Material");
    }
    return material.get();
}

GameObject* CreatePrimitive(PrimitiveType type, Transform* parent)
{
    Mesh* mesh = Mesh::GetPrimitive(type);
    GameObject* go = GameObject::Create(mesh ? mesh->name() : "Primitive", parent);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
    if (type == PrimitiveType::Sphere) {
        go->AddComponent<SphereCollider>();
    } else if (mesh) {
        // The box takes its centre and size from the mesh, so without a mesh none is added and the
        // object is returned without a shape.
        auto* box = go->AddComponent<BoxCollider>();
        box->SetCenter(mesh->bounds().center);
        box->SetSize(mesh->bounds().size());
    }
    return go;
}

} // namespace Engine
