#pragma once
// Screen density and physical size, with a standard density when the platform reports none.

namespace Brantel::Display::Placement {

class DisplayMetrics {
public:
    static constexpr float DefaultDpi = 160;

    /// The platform reports a density (not approximately 0).
    static bool IsSystemDpiAvailable();
    /// The reported density, else DefaultDpi.
    static float GetDpi();
    /// GetDpi() relative to DefaultDpi.
    static float GetScale();
    /// Screen size in inches.
    static float GetPhysicalWidth();
    static float GetPhysicalHeight();
};

} // namespace Brantel::Display::Placement
