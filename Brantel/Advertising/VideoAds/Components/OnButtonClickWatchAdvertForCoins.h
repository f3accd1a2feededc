#pragma once
// A button that plays a rewarded video advert and pays Coins to the selected player when it
// was watched to the end. The click of the button widget on its own scene object is bound when
// the component first starts.

#include "Engine/Core/Behaviour.h"

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Advertising::VideoAds::Components {

class OnButtonClickWatchAdvertForCoins : public Engine::MonoBehaviour {
public:
    /// Coins paid for an advert watched to the end.
    int32_t Coins = 0;

    void Start() override;
    /// VideoAds::ShowWatchAdvertForCoins(Coins).
    virtual void OnClick();

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Advertising::VideoAds::Components
