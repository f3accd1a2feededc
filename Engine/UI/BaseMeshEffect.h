#pragma once
// A component that changes the quads of the graphic on its object before they are drawn.

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/Graphic.h"

#include <vector>

namespace Engine {

class TypeRegistry;

class BaseMeshEffect : public Behaviour {
public:
    /// Rewrites `quads` (the graphic's, in drawing order).
    virtual void ModifyQuads(std::vector<UIQuad>& quads) const = 0;
    static void RegisterType(TypeRegistry& registry);
};

} // namespace Engine
