#pragma once
// Where the lane game's own resources are (the folder --resources replaces).

#include <string>

namespace LaneBall {

/// The game's resources folder, searched before the framework's.
std::string ResourcesRoot();

} // namespace LaneBall
