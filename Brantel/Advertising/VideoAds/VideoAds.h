#pragma once
// The two video-advert flows of the framework over the platform's video advert service: a plain
// advert, and a rewarded one that pays coins to the selected player only when it was watched to
// the end.

#include <cstdint>

namespace Brantel::Advertising::VideoAds {

class VideoAds {
public:
    /// Shows an advert (default placement, no result) when one is ready; otherwise nothing.
    static void ShowAdvert();
    /// Shows a rewarded advert; a finished one adds `coins` to the selected player, saves and
    /// commits at once, and each outcome (also none ready) is told in a dialog.
    static void ShowWatchAdvertForCoins(int32_t coins);
};

} // namespace Brantel::Advertising::VideoAds
