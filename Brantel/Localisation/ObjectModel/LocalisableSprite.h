#pragma once
// A picture chosen per language.

#include "Brantel/Localisation/ObjectModel/LocalisableObject.h"

namespace Engine {
class Sprite;
}

namespace Brantel::Localisation::ObjectModel {

class LocalisableSprite : public LocalisableObject {
public:
    // The sprite type is a defaulted template parameter so that this header does not depend on
    // the rendering headers; callers that use sprites include them anyway.

    /// Default as a sprite; none when it is something else.
    template <class TSprite = Engine::Sprite>
    Engine::Ref<TSprite> DefaultSprite() const
    {
        return Default.template As<TSprite>();
    }
    /// GetObject for the current language, only when the result is a sprite.
    template <class TSprite = Engine::Sprite>
    Engine::Ref<TSprite> GetSprite(bool fallbackToDefault) const
    {
        return GetObject(fallbackToDefault).template As<TSprite>();
    }
    /// GetObject for `language`, only when the result is a sprite.
    template <class TSprite = Engine::Sprite>
    Engine::Ref<TSprite> GetSprite(const std::optional<std::string>& language, bool fallbackToDefault) const
    {
        return GetObject(language, fallbackToDefault).template As<TSprite>();
    }
};

} // namespace Brantel::Localisation::ObjectModel
