/*
 * Picks the object for a language by linear search, the short overload supplying the current
 * language from GlobalLocalisation.
 */
#include "Brantel/Localisation/ObjectModel/LocalisableObject.h"

#include "Brantel/Localisation/GlobalLocalisation.h"

namespace Brantel::Localisation::ObjectModel {

Engine::Ref<Engine::Object> LocalisableObject::GetObject(bool fallbackToDefault) const
{
    return GetObject(GlobalLocalisation::Language(), fallbackToDefault);
}

Engine::Ref<Engine::Object> LocalisableObject::GetObject(const std::optional<std::string>& language,
                                                         bool fallbackToDefault) const
{
    // Without a language the search is skipped. A matching entry is returned even if its object is
    // none, so Default does not replace it.
    if (language)
        for (const LocalisedObject& entry : LocalisedObjects)
            if (entry.Language == *language)
                return entry.Object;
    return fallbackToDefault ? Default : Engine::Ref<Engine::Object>();
}

} // namespace Brantel::Localisation::ObjectModel
