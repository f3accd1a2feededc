#pragma once
// The mobile ads service, served locally: initialise with an application id, then banners and
// full-screen adverts load after the configured latency and are drawn as clearly labelled test
// adverts. Its state (settings, live adverts) lasts for the runtime, across scene loads.

#include "Engine/Services/Ads/AdSettings.h"

#include <functional>
#include <string>

namespace Engine::Ads {

class MobileAds {
public:
    /// The sample banner ad unit id this service publishes for development builds; games
    /// replace it with their own.
    static constexpr const char* kSampleBannerAdUnitId = "test-banner-unit";

    /// Starts the service; `done` (optional) runs at once. A second call keeps the first id.
    static void Initialize(const std::string& appId, const std::function<void()>& done = {});
    static bool initialized();
    static const std::string& appId();

    static const AdSettings& settings();
    static void SetSettings(AdSettings settings);
};

} // namespace Engine::Ads
