#pragma once
// An object template chosen per language.

#include "Brantel/Localisation/ObjectModel/LocalisableObject.h"
#include "Engine/Core/GameObject.h"

namespace Brantel::Localisation::ObjectModel {

class LocalisablePrefab : public LocalisableObject {
public:
    /// Default as an object template; none when it is something else.
    Engine::Ref<Engine::GameObject> DefaultPrefab() const { return Default.As<Engine::GameObject>(); }
    /// GetObject for the current language, only when the result is an object template.
    Engine::Ref<Engine::GameObject> GetPrefab(bool fallbackToDefault) const
    {
        return GetObject(fallbackToDefault).As<Engine::GameObject>();
    }
    /// GetObject for `language`, only when the result is an object template.
    Engine::Ref<Engine::GameObject> GetPrefab(const std::optional<std::string>& language, bool fallbackToDefault) const
    {
        return GetObject(language, fallbackToDefault).As<Engine::GameObject>();
    }
};

} // namespace Brantel::Localisation::ObjectModel
