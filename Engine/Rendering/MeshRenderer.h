#pragma once
// Draws the mesh of the MeshFilter on the same object, one material per slot (slots beyond
// the first draw the whole mesh again, as extra passes).

#include "Engine/Rendering/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
};

} // namespace Engine
