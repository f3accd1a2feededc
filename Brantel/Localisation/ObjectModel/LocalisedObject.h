#pragma once
// One per-language alternative of a localisable picture or object template.

#include "Engine/Core/Object.h"
#include "Engine/Reflection/FieldInfo.h"

#include <string>

namespace Brantel::Localisation::ObjectModel {

struct LocalisedObject {
    /// The system-language member name this alternative is for ("French", "ChineseSimplified").
    std::string Language;
    /// The alternative.
    Engine::Ref<Engine::Object> Object;

    /// The fields as designer files name them.
    static void DescribeFields(Engine::RecordFields<LocalisedObject>& fields)
    {
        fields.Field("Language", &LocalisedObject::Language).Field("Object", &LocalisedObject::Object);
    }
};

} // namespace Brantel::Localisation::ObjectModel
