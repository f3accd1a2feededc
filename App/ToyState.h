#pragma once
// The colouring toy's own entries of the state dump: the music playing across scenes and the
// adverts its components asked for.

#include <nlohmann/json.hpp>

/// Adds "music" (when it plays), "banners" and "fullScreenAdvertsShown" to `dump`.
void AddToyState(nlohmann::json& dump);
