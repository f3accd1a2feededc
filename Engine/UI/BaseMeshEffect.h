#pragma once
// A component that changes the graphic on its object before it is drawn, in two forms run one
// after the other: the quad list (add, move or drop quads, as shadows do) and the mesh (the
// quads' vertices, to colour them one by one, as gradients do).

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIMesh.h"

#include <vector>

namespace Engine {

class TypeRegistry;

class BaseMeshEffect : public Behaviour {
public:
    /// Rewrites `quads` (the graphic's, in drawing order).
    virtual void ModifyQuads(std::vector<UIQuad>& quads) const = 0;
    /// Rewrites the vertices of the quads after ModifyQuads; nothing unless overridden.
    virtual void ModifyMesh(UIMesh& /*mesh*/) const {}
    static void RegisterType(TypeRegistry& registry);

    /// Changes whenever a setting that shapes the quads does; 0 for an effect that cannot tell
    /// (its graphic is then built again every frame).
    virtual uint64_t quadsStamp() const { return 0; }
};

} // namespace Engine
