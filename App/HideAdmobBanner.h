#pragma once
// The menu's full-width banner: requested when first enabled in the scene named "Menu"; buttons
// may request it again or hide it for good.

#include "Engine/Core/Behaviour.h"
#include "Engine/Services/Ads/BannerView.h"

#include <memory>
#include <string>

namespace Engine {
class TypeRegistry;
}

class HideAdmobBanner : public Engine::MonoBehaviour {
public:
    /// The ad unit id the local ads service answers with test banners; replace with the
    /// publisher's own.
    static constexpr const char* kTestBannerAdUnitId = "test-banner-unit";

    /// Banner ad unit id.
    std::string BannerAdUnitID = kTestBannerAdUnitId;

    void Start() override;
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
