#pragma once
// Where the framework's shipped resources are: the dialog and button templates, animator
// controllers and texts every game gets without drawing anything.

#include <string>

namespace Brantel {

/// The framework's resources folder; a game adds it as its last resources root, after its own.
std::string FrameworkResourcesRoot();

} // namespace Brantel
