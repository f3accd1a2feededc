/*
 * Forwards the start-up and settings calls to the current runtime's AdService, which holds all the
 * state, so even a plain getter creates the service when it is missing.
 */
#include "Engine/Services/Ads/MobileAds.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Ads/AdService.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Ads {

void MobileAds::Initialize(const std::string& id, const std::function<void()>& done)
{
    AdService& s = AdService::Get();
    if (!s.initialized) {
        s.initialized = true;
        s.appId = id;
        Log::Message(fmt::format("Ads: test adverts for application '{}'", id));
    }
    // Runs before Initialize() returns, on repeated calls as well.
    if (done)
        done();
}

bool MobileAds::initialized() { return AdService::Get().initialized; }
const std::string& MobileAds::appId() { return AdService::Get().appId; }
const AdSettings& MobileAds::settings() { return AdService::Get().settings; }
// Pending loads keep their deadlines; a changed latency counts from the next load.
void MobileAds::SetSettings(AdSettings settings) { AdService::Get().settings = std::move(settings); }

} // namespace Engine::Ads
