/*
 * Builds sprites over a texture rectangle, converts that rectangle to texture coordinates and
 * reads the slicing border from a picture's settings file. Create fixes the rectangle first;
 * uvRect and SetBorder both work from it. ApplyImportSettings checks the whole file before it
 * calls SetBorder, so each early return leaves the border untouched.
 */
#include "Engine/Rendering/Sprite.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
{
    auto sprite = std::make_unique<Sprite>();
    sprite->m_texture = Ref<Texture2D>(texture);
    // A rectangle without area means the whole texture, or one pixel when there is no texture, so
    // the sprite keeps a nonzero size.
    if (rect.width <= 0 || rect.height <= 0)
        rect = texture ? Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                       : Rect{0, 0, 1, 1};
    sprite->m_rect = rect;
    sprite->m_pivot = pivot;
    sprite->m_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    if (texture)
        sprite->SetName(texture->name());
    return sprite;
}

// For a 200x100 texture and the rectangle (50, 25, 100, 50) this gives (0.25, 0.25, 0.5, 0.5).
Vector4 Sprite::uvRect() const
{
    const Texture2D* t = texture();
    if (!t)
        return Vector4(0, 0, 1, 1);
    const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    return Vector4(m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h);
}

void Sprite::SetBorder(Vector4 border)
{
    // Negative widths go first; otherwise one could offset the opposite edge in the sum below.
    border = glm::max(border, Vector4(0));
    const float sides[2] = {m_rect.width, m_rect.height};
    // Axis 0 pairs left with right and axis 1 bottom with top, two components apart. For a width
    // of 100, edges 80 and 120 add up to 200, so both are halved to 40 and 60 and keep their
    // proportion.
    for (int axis = 0; axis < 2; ++axis) {
        float& low = border[axis];
        float& high = border[axis + 2];
        if (low + high > sides[axis] && low + high > 0) {
            const float shrink = sides[axis] / (low + high);
            low *= shrink;
            high *= shrink;
        }
    }
    m_border = border;
}

void Sprite::ApplyImportSettings(const std::string& metaFile, const std::string& resourcePath)
{
    std::string text;
    if (!ReadWholeFile(metaFile, text))
        return;
    nlohmann::json data;
    try {
        data = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error(fmt::format("{}.meta: not valid JSON: {}", resourcePath, e.what()));
        return;
    }
    if (!data.is_object()) {
        Log::Error(fmt::format("{}.meta: import settings must be an object", resourcePath));
        return;
    }
    if (!data.contains("spriteBorder"))
        return;
    const nlohmann::json& border = data["spriteBorder"];
    // Types are checked before the reads below because get<float>() throws on a value that is not
    // a number.
    if (!border.is_array() || border.size() != 4 ||
        !std::all_of(border.begin(), border.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
        Log::Error(fmt::format("{}.meta: spriteBorder must be four numbers (left, bottom, right, top)", resourcePath));
        return;
    }
    SetBorder(Vector4(border[0].get<float>(), border[1].get<float>(), border[2].get<float>(), border[3].get<float>()));
}

void Sprite::RegisterType(TypeRegistry& registry) { registry.Class<Sprite, Object>("Engine.Sprite"); }

} // namespace Engine
