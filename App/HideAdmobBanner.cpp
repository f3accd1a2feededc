/*
 * Creates one banner, loads it and enters it in the advert log, then takes it down through HideAd.
 * Start, the registered button methods and OnDestroy all work on the single banner held in
 * m_bannerView.
 */
#include "App/HideAdmobBanner.h"

#include "App/AdvertLog.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

void HideAdmobBanner::Start()
{
    // In a scene with another name nothing is requested until something calls RequestBanner
    // itself.
    if (Engine::SceneManager::GetActiveScene().name() == "Menu")
        RequestBanner();
}

void HideAdmobBanner::RequestBanner()
{
    // A second request replaces the banner kept; the old one would otherwise stay on screen
    // with nothing left to hide it.
    if (m_bannerView)
        m_bannerView->Destroy();
    m_bannerView = std::make_unique<Engine::Ads::BannerView>(BannerAdUnitID, Engine::Ads::AdSize::SmartBanner,
                                                             Engine::Ads::AdPosition::Bottom);
    m_bannerView->LoadAd(Engine::Ads::AdRequest::Builder().Build());
    AdvertLog::AddBanner(*m_bannerView);
}

void HideAdmobBanner::HideAd()
{
    // OnDestroy comes through here in every scene, also where no banner was ever requested.
    if (!m_bannerView)
        return;
    m_bannerView->Hide();
    m_bannerView->Destroy();
}

void HideAdmobBanner::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<HideAdmobBanner, Engine::MonoBehaviour>("HideAdmobBanner")
        .Field("BannerAdUnitID", &HideAdmobBanner::BannerAdUnitID)
        .Method("RequestBanner", &HideAdmobBanner::RequestBanner)
        .Method("HideAd", &HideAdmobBanner::HideAd);
}
