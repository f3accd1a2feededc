#pragma once
// Banner sizes in density-independent pixels (160 per inch). The smart banner spans the
// screen's width and is 32, 50 or 90 high for screens up to 400, up to 720 and over 720 high.

#include "Engine/Core/Math.h"

#include <string>

namespace Engine::Ads {

class AdSize {
public:
    constexpr AdSize(int32_t width, int32_t height) : m_width(width), m_height(height) {}
    static const AdSize Banner;
    static const AdSize MediumRectangle;
    static const AdSize SmartBanner;

    /// Width in dp; 0 for the smart banner (full width).
    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    bool isSmart() const { return m_width == 0 && m_height == 0; }
    /// Size in screen pixels for a screen of `screenWidth` x `screenHeight` at `dpi` (0: 160).
    Vector2 PixelSize(int32_t screenWidth, int32_t screenHeight, float dpi) const;
    /// "320x50", or "smart" for the smart banner.
    std::string Describe() const;

    friend bool operator==(const AdSize&, const AdSize&) = default;

private:
    int32_t m_width, m_height;
};

inline constexpr AdSize AdSize::Banner{320, 50};
inline constexpr AdSize AdSize::MediumRectangle{300, 250};
inline constexpr AdSize AdSize::SmartBanner{0, 0};

enum class AdPosition : int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

} // namespace Engine::Ads
