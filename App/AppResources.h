#pragma once
// Where the game's own resources are (the folder --resources replaces).

#include <string>

/// The game's resources folder, searched before the framework's.
std::string AppResourcesRoot();
