/*
 * Tints a mesh by height in two passes: the first finds the lowest and highest y, the second
 * blends the two colours by each vertex's place between them. Earlier vertex colours are replaced,
 * not multiplied in.
 */
#include "Brantel/UI/Other/Components/GradientText.h"

#include "Engine/Reflection/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Brantel::UI::Other::Components {

void GradientText::ModifyQuads(std::vector<Engine::UIQuad>& /*quads*/) const {}

void GradientText::ModifyMesh(Engine::UIMesh& mesh) const
{
    // The empty case must leave here, since vertex 0 seeds both bounds below.
    if (!isActiveAndEnabled() || mesh.vertexCount() == 0)
        return;
    float bottom = mesh.position(0).y;
    float top = bottom;
    for (size_t i = 1; i < mesh.vertexCount(); ++i) {
        bottom = std::min(bottom, mesh.position(i).y);
        top = std::max(top, mesh.position(i).y);
    }
    const float height = top - bottom;
    // Interpolated in bytes, as the colours are given.
    const auto lerp = [](uint8_t from, uint8_t to, float t) {
        // Rounds instead of truncating: halfway from 0 to 255 is 127.5, stored as 128.
        return static_cast<uint8_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
    };
    for (size_t i = 0; i < mesh.vertexCount(); ++i) {
        // A flat mesh has no height to divide by, so it takes BottomColor throughout.
        const float t = height > 0 ? (mesh.position(i).y - bottom) / height : 0;
        const Engine::Color32 c{lerp(BottomColor.r, TopColor.r, t), lerp(BottomColor.g, TopColor.g, t),
                                lerp(BottomColor.b, TopColor.b, t), lerp(BottomColor.a, TopColor.a, t)};
        mesh.SetColor(i, c.ToColor());
    }
}

void GradientText::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GradientText, Engine::BaseMeshEffect>("Brantel.UI.Other.Components.GradientText")
        .Field("TopColor", &GradientText::TopColor)
        .Field("BottomColor", &GradientText::BottomColor);
}

} // namespace Brantel::UI::Other::Components
