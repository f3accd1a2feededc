#pragma once
// A full-screen advert between scenes: requested once when first enabled; ShowAds(level) shows
// it when it has loaded and loads `level` once the player closes it, or loads `level` at once
// when it has not loaded (yet, or at all). The advert is destroyed with the component.

#include "Engine/Core/Behaviour.h"
#include "Engine/Services/Ads/InterstitialAd.h"

#include <memory>
#include <string>

namespace Engine {
class TypeRegistry;
}

class AdMobInterstitial : public Engine::MonoBehaviour {
public:
    /// Ads service application id and full-screen ad unit id.
    std::string AppID;
    std::string InterstitialAdUnitID;
    /// The scene loaded (in the background) after the advert.
    std::string levelToLoad;

    void Start() override;
    void OnDestroy() override;
    /// Sets levelToLoad and shows the advert if it has loaded, else loads the scene now.
    void ShowAds(std::string level);
    /// The advert this component created, or none before the first frame.
    Engine::Ads::InterstitialAd* interstitialAd() const { return m_interstitialAd.get(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::unique_ptr<Engine::Ads::InterstitialAd> m_interstitialAd;
};
