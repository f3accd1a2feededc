/*
 * Keeps the banner handles and the full-screen count in one state object, which the static methods
 * reach through S().
 */
#include "App/AdvertLog.h"

#include "Engine/Core/ProcessState.h"

namespace {

struct State {
    std::vector<Engine::Ads::BannerView> banners;
    int32_t fullScreenShown = 0;
};

State& S()
{
    // The wrapper is constructed on the first call to S().
    static Engine::ProcessState<State> state;
    return *state;
}

} // namespace

void AdvertLog::AddBanner(const Engine::Ads::BannerView& banner) { S().banners.push_back(banner); }
const std::vector<Engine::Ads::BannerView>& AdvertLog::banners() { return S().banners; }
void AdvertLog::CountFullScreenShown() { ++S().fullScreenShown; }
int32_t AdvertLog::fullScreenShown() { return S().fullScreenShown; }
