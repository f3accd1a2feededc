/*
 * Connects a button on the same object to the rewarded advert flow, passing on the designer's coin
 * amount when clicked. Without a button nothing is bound, but OnClick is also registered by name.
 */
#include "Brantel/Advertising/VideoAds/Components/OnButtonClickWatchAdvertForCoins.h"

#include "Brantel/Advertising/VideoAds/VideoAds.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Button.h"

namespace Brantel::Advertising::VideoAds::Components {

void OnButtonClickWatchAdvertForCoins::Start()
{
    if (auto* button = gameObject()->GetComponent<Engine::Button>()) {
        // The listener holds a Ref and tests it before the call, because the button may keep the
        // listener after this component is gone. The call is virtual, so a derived class's OnClick
        // runs.
        Engine::Ref<OnButtonClickWatchAdvertForCoins> self(this);
        button->onClick.AddListener([self] {
            if (self)
                self->OnClick();
        });
    }
}

void OnButtonClickWatchAdvertForCoins::OnClick() { VideoAds::ShowWatchAdvertForCoins(Coins); }

void OnButtonClickWatchAdvertForCoins::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<OnButtonClickWatchAdvertForCoins, Engine::MonoBehaviour>(
            "Brantel.Advertising.VideoAds.Components.OnButtonClickWatchAdvertForCoins")
        .Field("Coins", &OnButtonClickWatchAdvertForCoins::Coins)
        .Method("OnClick", &OnButtonClickWatchAdvertForCoins::OnClick);
}

} // namespace Brantel::Advertising::VideoAds::Components
