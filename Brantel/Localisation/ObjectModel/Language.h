#pragma once
// One language of a localisation table.

#include <string>

namespace Brantel::Localisation::ObjectModel {

struct Language {
    /// English name used throughout ("English", "French").
    std::string Name;
    /// Short code ("en"); may be empty.
    std::string Code;
};

} // namespace Brantel::Localisation::ObjectModel
