#pragma once
// A picture chosen per language.

#include "Brantel/Localisation/ObjectModel/LocalisableObject.h"
#include "Engine/Rendering/Sprite.h"

namespace Brantel::Localisation::ObjectModel {

class LocalisableSprite : public LocalisableObject {
public:
    /// Default as a sprite; none when it is something else.
    Engine::Ref<Engine::Sprite> DefaultSprite() const { return Default.As<Engine::Sprite>(); }
    /// GetObject for the current language, only when the result is a sprite.
    Engine::Ref<Engine::Sprite> GetSprite(bool fallbackToDefault) const
    {
        return GetObject(fallbackToDefault).As<Engine::Sprite>();
    }
    /// GetObject for `language`, only when the result is a sprite.
    Engine::Ref<Engine::Sprite> GetSprite(const std::optional<std::string>& language, bool fallbackToDefault) const
    {
        return GetObject(language, fallbackToDefault).As<Engine::Sprite>();
    }
};

} // namespace Brantel::Localisation::ObjectModel
