#pragma once
// The culture whose separators and digits number formatting uses. Defaults to the process's
// locale; tests and the game can pin one. Reset with every runtime.

#include <string>

namespace Brantel::Text {

class Culture {
public:
    /// ICU locale name in use ("en_US", "de_DE", ...).
    static std::string Current();
    /// Pins the culture by ICU locale name; empty returns to the process's locale.
    static void SetCurrent(std::string localeName);
};

} // namespace Brantel::Text
