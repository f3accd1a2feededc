#pragma once
// One per-language alternative of a localisable picture or object template.

#include "Engine/Core/Object.h"

#include <string>

namespace Brantel::Localisation::ObjectModel {

struct LocalisedObject {
    /// The system-language member name this alternative is for ("French", "ChineseSimplified").
    std::string Language;
    /// The alternative.
    Engine::Ref<Engine::Object> Object;
};

} // namespace Brantel::Localisation::ObjectModel
