#pragma once
// One row of the table of known languages.

#include <string>

namespace Brantel::Localisation {

struct LanguageDefinition {
    /// English name ("Chinese(Simplified)").
    std::string Name;
    /// Code ("zh-CN").
    std::string Code;
};

} // namespace Brantel::Localisation
