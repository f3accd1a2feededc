#pragma once
// Builders of the built-in primitive meshes.

#include "Engine/Rendering/Mesh.h"

#include <memory>

namespace Engine {

std::unique_ptr<Mesh> BuildPrimitiveMesh(PrimitiveType type);

} // namespace Engine
