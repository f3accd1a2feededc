#pragma once
// The menu's full-width banner: requested when first enabled in the scene named "Menu"; buttons
// may request it again or hide it for good. Leaving the scene hides and destroys it.

#include "Engine/Core/Behaviour.h"
#include "Engine/Services/Ads/BannerView.h"
#include "Engine/Services/Ads/MobileAds.h"

#include <memory>
#include <string>

namespace Engine {
class TypeRegistry;
}

class HideAdmobBanner : public Engine::MonoBehaviour {
public:
    /// Banner ad unit id: the ads service's sample id until the publisher sets their own.
    std::string BannerAdUnitID = Engine::Ads::MobileAds::kSampleBannerAdUnitId;

    void Start() override;
    void OnDestroy() override { HideAd(); }
    /// Creates a full-width banner at the bottom and loads it; the component keeps it.
    void RequestBanner();
    /// Hides and destroys the banner the component keeps.
    void HideAd();
    /// The banner kept, or none.
    Engine::Ads::BannerView* bannerView() const { return m_bannerView.get(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::unique_ptr<Engine::Ads::BannerView> m_bannerView;
};
