#pragma once
// Draws the mesh of the MeshFilter on the same object, one material per slot (slots beyond
// the first draw the whole mesh again, as extra passes).

#include "Engine/Rendering/Renderer.h"

namespace Engine {

class TypeRegistry;

class MeshRenderer : public Renderer {
public:
    /// Registers the class and its file fields.
    static void RegisterType(TypeRegistry& registry);
    Bounds bounds() const override;
};

} // namespace Engine
