#pragma once
// How the local advert stand-in behaves: how long loads take (real seconds), whether they fail
// and with what message, and, for runs without a player, when a shown full-screen advert
// closes by itself.

#include <string>

namespace Engine::Ads {

struct AdSettings {
    /// Seconds of real time from LoadAd to the loaded (or failed) event.
    float loadLatency = 0.5f;
    /// Every load fails with `failureMessage`.
    bool failLoads = false;
    std::string failureMessage = "No fill";
    /// A shown full-screen advert closes itself after this many real seconds (negative: only the
    /// player closes it). Used by headless runs.
    float autoCloseAfter = -1;
};

} // namespace Engine::Ads
