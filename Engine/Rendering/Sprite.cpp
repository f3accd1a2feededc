#include "Engine/Rendering/Sprite.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
{
    auto sprite = std::make_unique<Sprite>();
    sprite->m_texture = Ref<Texture2D>(texture);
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

Vector4 Sprite::uvRect() const
{
    const Texture2D* t = texture();
    if (!t)
        return Vector4(0, 0, 1, 1);
    const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    return Vector4(m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h);
}

void Sprite::RegisterType(TypeRegistry& registry) { registry.Class<Sprite, Object>("Engine.Sprite"); }

} // namespace Engine
