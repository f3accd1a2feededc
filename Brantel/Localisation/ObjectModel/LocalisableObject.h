#pragma once
// An object (picture or object template) chosen per language, with a default.

#include "Brantel/Localisation/ObjectModel/LocalisedObject.h"
#include "Engine/Core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace Brantel::Localisation::ObjectModel {

class LocalisableObject {
public:
    virtual ~LocalisableObject() = default;

    /// Used when no alternative matches and a fallback is wanted.
    Engine::Ref<Engine::Object> Default;
    /// Per-language alternatives, searched in order.
    std::vector<LocalisedObject> LocalisedObjects;

    /// The alternative for the current language.
    Engine::Ref<Engine::Object> GetObject(bool fallbackToDefault) const;
    /// The first alternative whose language equals `language` exactly; else Default when
    /// fallbackToDefault, else none.
    Engine::Ref<Engine::Object> GetObject(const std::optional<std::string>& language, bool fallbackToDefault) const;

    /// The fields as designer files name them, for each concrete kind R.
    template <class R>
    static void DescribeFields(Engine::RecordFields<R>& fields)
    {
        fields.Field("Default", &LocalisableObject::Default)
            .Field("LocalisedObjects", &LocalisableObject::LocalisedObjects);
    }

protected:
    LocalisableObject() = default;
    LocalisableObject(const LocalisableObject&) = default;
    LocalisableObject& operator=(const LocalisableObject&) = default;
};

} // namespace Brantel::Localisation::ObjectModel
