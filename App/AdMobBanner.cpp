/*
 * Shows one bottom banner through a view the component owns, adds that view to the shared advert
 * log, and hides and destroys the banner when the component goes.
 */
#include "App/AdMobBanner.h"

#include "App/AdvertLog.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Services/Ads/MobileAds.h"

void AdMobBanner::Start()
{
    Engine::Ads::MobileAds::Initialize(AppID);
    m_bannerView = std::make_unique<Engine::Ads::BannerView>(BannerAdUnitID, Engine::Ads::AdSize::Banner,
                                                             Engine::Ads::AdPosition::Bottom);
    m_bannerView->LoadAd(Engine::Ads::AdRequest::Builder().Build());
    AdvertLog::AddBanner(*m_bannerView);
}

void AdMobBanner::OnDestroy()
{
    // No view exists if the component is destroyed before Start has run.
    if (!m_bannerView)
        return;
    m_bannerView->Hide();
    m_bannerView->Destroy();
}

void AdMobBanner::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<AdMobBanner, Engine::MonoBehaviour>("AdMobBanner")
        .Field("AppID", &AdMobBanner::AppID)
        .Field("BannerAdUnitID", &AdMobBanner::BannerAdUnitID);
}
