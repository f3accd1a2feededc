#pragma once
// Puts a standard banner at the bottom of the screen when first enabled. The banner lives with
// the component: when its scene goes, the banner goes too, so scenes never pile banners up.

#include "Engine/Core/Behaviour.h"
#include "Engine/Services/Ads/BannerView.h"

#include <memory>
#include <string>

namespace Engine {
class TypeRegistry;
}

class AdMobBanner : public Engine::MonoBehaviour {
public:
    /// Ads service application id and banner ad unit id.
    std::string AppID;
    std::string BannerAdUnitID;

    void Start() override;
    void OnDestroy() override;
    /// The banner this component created, or none before the first frame.
    Engine::Ads::BannerView* bannerView() const { return m_bannerView.get(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::unique_ptr<Engine::Ads::BannerView> m_bannerView;
};
