/*
 * Loads one full-screen advert in Start and places it between two scenes: ShowAds stores the
 * destination, then either shows the advert, whose close handler loads that scene, or loads the
 * scene directly.
 */
#include "App/AdMobInterstitial.h"

#include "App/AdvertLog.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Services/Ads/MobileAds.h"

void AdMobInterstitial::Start()
{
    Engine::Ads::MobileAds::Initialize(AppID);
    m_interstitialAd = std::make_unique<Engine::Ads::InterstitialAd>(InterstitialAdUnitID);
    m_interstitialAd->LoadAd(Engine::Ads::AdRequest::Builder().Build());
    // The service outlives this component; the handlers must not reach it once it is gone.
    const Engine::Ref<AdMobInterstitial> self(this);
    m_interstitialAd->OnAdOpening().Add([] { AdvertLog::CountFullScreenShown(); });
    // The scene name is read when the advert closes, not when the handler is added, so it is the
    // one ShowAds stored last.
    m_interstitialAd->OnAdClosed().Add([self] {
        if (self)
            Engine::SceneManager::LoadSceneAsync(self->levelToLoad);
    });
}

void AdMobInterstitial::ShowAds(std::string level)
{
    levelToLoad = std::move(level);
    // Without an advert object, as before Start, the scene still changes, only with no advert in
    // between.
    if (m_interstitialAd && m_interstitialAd->IsLoaded())
        m_interstitialAd->Show();
    else
        Engine::SceneManager::LoadSceneAsync(levelToLoad);
}

void AdMobInterstitial::OnDestroy()
{
    if (m_interstitialAd)
        m_interstitialAd->Destroy();
}

void AdMobInterstitial::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<AdMobInterstitial, Engine::MonoBehaviour>("AdMobInterstitial")
        .Field("AppID", &AdMobInterstitial::AppID)
        .Field("InterstitialAdUnitID", &AdMobInterstitial::InterstitialAdUnitID)
        .Field("levelToLoad", &AdMobInterstitial::levelToLoad)
        .Method("ShowAds", &AdMobInterstitial::ShowAds);
}
