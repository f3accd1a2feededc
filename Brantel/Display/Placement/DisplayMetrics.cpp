/*
 * Derives scale and physical size from the screen's current values at each call. The methods go
 * through GetDpi, whose fallback keeps the divisions away from a zero density.
 */
#include "Brantel/Display/Placement/DisplayMetrics.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Math.h"

namespace Brantel::Display::Placement {

bool DisplayMetrics::IsSystemDpiAvailable() { return !Engine::Mathf::Approximately(Engine::Screen::dpi(), 0); }

float DisplayMetrics::GetDpi() { return IsSystemDpiAvailable() ? Engine::Screen::dpi() : DefaultDpi; }

// A density of 320 gives a scale of 2; the fallback gives 1.
float DisplayMetrics::GetScale() { return GetDpi() / DefaultDpi; }

float DisplayMetrics::GetPhysicalWidth() { return static_cast<float>(Engine::Screen::width()) / GetDpi(); }

float DisplayMetrics::GetPhysicalHeight() { return static_cast<float>(Engine::Screen::height()) / GetDpi(); }

} // namespace Brantel::Display::Placement
