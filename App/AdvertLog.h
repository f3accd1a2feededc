#pragma once
// What the game's advert components asked of the ads service during this run, so that the state
// dump can tell which banners are on screen and how many full-screen adverts were shown. Cleared
// with every runtime.

#include "Engine/Services/Ads/BannerView.h"

#include <cstdint>
#include <vector>

class AdvertLog {
public:
    /// Remembers a banner (its handle shares the service's state, so it reads live) and forgets
    /// those destroyed before it.
    static void AddBanner(const Engine::Ads::BannerView& banner);
    static const std::vector<Engine::Ads::BannerView>& banners();
    /// Counts a full-screen advert that opened.
    static void CountFullScreenShown();
    static int32_t fullScreenShown();
};
