/*
 * Rewrites a graphic's list of quads to add recoloured, shifted copies of it. Both effects build a
 * new list through AppendCopies, put the copies first and the original quads last so that the
 * graphic draws over them, and then replace the caller's list.
 */
#include "Engine/UI/Shadow.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Outline.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void BaseMeshEffect::RegisterType(TypeRegistry& registry)
{
    registry.Class<BaseMeshEffect, Behaviour>("Engine.UI.BaseMeshEffect");
}

void Shadow::AppendCopies(const std::vector<UIQuad>& source, Vector2 offset, std::vector<UIQuad>& out) const
{
    for (UIQuad q : source) {
        q.toWorld = glm::translate(Matrix4x4(1), Vector3(offset, 0)) * q.toWorld;
        const float alpha = m_useGraphicAlpha ? q.color.a * m_effectColor.a : m_effectColor.a;
        q.color = Color(m_effectColor.r, m_effectColor.g, m_effectColor.b, alpha);
        out.push_back(q);
    }
}

void Shadow::ModifyQuads(std::vector<UIQuad>& quads) const
{
    std::vector<UIQuad> out;
    AppendCopies(quads, m_effectDistance, out);
    out.insert(out.end(), quads.begin(), quads.end());
    quads = std::move(out);
}

// One copy for each sign combination of the distance: (1, -1) gives (1, -1), (1, 1), (-1, -1) and
// (-1, 1). The list grows to five times its size, so effects stacked after this one multiply that
// cost.
void Outline::ModifyQuads(std::vector<UIQuad>& quads) const
{
    const Vector2 d = m_effectDistance;
    std::vector<UIQuad> out;
    for (Vector2 offset : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)})
        AppendCopies(quads, offset, out);
    out.insert(out.end(), quads.begin(), quads.end());
    quads = std::move(out);
}

void Shadow::RegisterType(TypeRegistry& registry)
{
    registry.Class<Shadow, BaseMeshEffect>("Engine.UI.Shadow")
        .Field("effectColor", &Shadow::effectColor, &Shadow::SetEffectColor)
        .Field("effectDistance", &Shadow::effectDistance, &Shadow::SetEffectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

void Outline::RegisterType(TypeRegistry& registry) { registry.Class<Outline, Shadow>("Engine.UI.Outline"); }

} // namespace Engine
