/*
 * Builds screen-space quads from pixel rectangles and keeps rendered text textures, so that
 * callers can append centred labels to a quad list.
 */
#include "Engine/Services/ScreenCover.h"

#include "Engine/UI/Font.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Services {

UIQuad ScreenQuad(Rect rect, Color color, const Texture2D* texture)
{
    UIQuad q;
    q.toWorld =
        glm::scale(glm::translate(Matrix4x4(1), Vector3(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0)),
                   Vector3(rect.width, rect.height, 1));
    q.color = color;
    q.texture = texture;
    return q;
}

const Texture2D* LabelCache::Get(const std::string& text, int32_t pixelSize)
{
    const auto key = std::make_pair(text, pixelSize);
    auto it = m_labels.find(key);
    // An empty result from the font is stored too, so the same text and size are not tried again.
    if (it == m_labels.end())
        it = m_labels.emplace(key, Font::RenderLabel(text, pixelSize, "Label:" + text)).first;
    return it->second.get();
}

void LabelCache::AddCentred(LabelledQuads& out, const std::string& owner, const std::string& text, Rect area,
                            int32_t pixelSize)
{
    const Texture2D* label = Get(text, pixelSize);
    if (!label)
        return;
    float w = static_cast<float>(label->width()), h = static_cast<float>(label->height());
    // Only the width is fitted, and the height follows in proportion: a 300 by 30 label in an area
    // 200 wide becomes 200 by 20.
    if (w > area.width && w > 0) {
        h *= area.width / w;
        w = area.width;
    }
    const Rect r{area.x + (area.width - w) * 0.5f, area.y + (area.height - h) * 0.5f, w, h};
    out.emplace_back(owner, ScreenQuad(r, Color::white(), label));
}

} // namespace Engine::Services
