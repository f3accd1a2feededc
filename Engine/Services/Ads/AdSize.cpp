/*
 * Turns density-independent banner sizes into screen pixels, choosing the smart banner's height
 * from the height of the screen.
 */
#include "Engine/Services/Ads/AdSize.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Ads/AdService.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Ads {

Vector2 AdSize::PixelSize(int32_t screenWidth, int32_t screenHeight, float dpi) const
{
    const float density = dpi > 0 ? dpi / 160.0f : 1.0f;
    if (!isSmart())
        return {static_cast<float>(m_width) * density, static_cast<float>(m_height) * density};
    // A 1920-pixel-high screen at 320 dpi has density 2 and is 960 dp high, so the banner is 90
    // dp, or 180 pixels.
    const float heightDp = static_cast<float>(screenHeight) / density;
    const float bannerDp = heightDp <= 400 ? 32.0f : (heightDp <= 720 ? 50.0f : 90.0f);
    return {static_cast<float>(screenWidth), bannerDp * density};
}

std::string AdSize::Describe() const { return isSmart() ? "smart" : fmt::format("{}x{}", m_width, m_height); }

} // namespace Engine::Ads
