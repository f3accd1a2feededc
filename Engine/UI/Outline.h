#pragma once
// A shadow in all four diagonal directions: the graphic appears outlined in `effectColor`.

#include "Engine/UI/Shadow.h"

namespace Engine {

class Outline : public Shadow {
public:
    void ModifyQuads(std::vector<UIQuad>& quads) const override;
    static void RegisterType(TypeRegistry& registry);
};

} // namespace Engine
