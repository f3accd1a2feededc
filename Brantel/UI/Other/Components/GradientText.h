#pragma once
// Colours a text (or any graphic) from BottomColor at its lowest vertex to TopColor at its
// highest, through the mesh form of the effect hook.

#include "Engine/Core/Color32.h"
#include "Engine/UI/BaseMeshEffect.h"

namespace Brantel::UI::Other::Components {

class GradientText : public Engine::BaseMeshEffect {
public:
    Engine::Color32 TopColor{255, 255, 255, 255};
    Engine::Color32 BottomColor{0, 0, 0, 255};

    /// The quad-list form: nothing to do for a gradient.
    void ModifyQuads(std::vector<Engine::UIQuad>& quads) const override;
    void ModifyMesh(Engine::UIMesh& mesh) const override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::UI::Other::Components
