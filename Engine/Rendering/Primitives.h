#pragma once
// Ready-made objects: a primitive mesh with a renderer and a matching shape.

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

/// An object named after the primitive with a MeshFilter, a MeshRenderer using the default
/// material and a shape (a sphere for the sphere, a box around the others).
GameObject* CreatePrimitive(PrimitiveType type, Transform* parent = nullptr);

/// The engine's shared white lit material (one per runtime).
Material* DefaultMaterial();

} // namespace Engine
