#pragma once
// The presentation of a run without a window, in the headless core so that choosing it links
// and loads no window, GL or input back-end.

#include <string>

namespace Engine {

/// No window: the recording null renderer, and input from `inputScriptPath` (none when empty).
void InstallHeadlessPresentation(const std::string& inputScriptPath = "");

} // namespace Engine
