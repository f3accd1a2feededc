#pragma once
// A banner advert. Loading takes the configured latency; a loaded banner shows unless hidden.
// The service keeps showing a banner until it is destroyed, even after this handle is gone
// (as the platform keeps banners across scenes).

#include "Engine/Core/Event.h"
#include "Engine/Services/Ads/AdRequest.h"
#include "Engine/Services/Ads/AdSize.h"

#include <memory>
#include <string>

namespace Engine::Ads {

struct BannerState;

class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);

    /// Requests an advert; OnAdLoaded or OnAdFailedToLoad follows after the latency. Nothing
    /// after Destroy.
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    /// Removes the banner for good.
    void Destroy();

    bool isLoaded() const;
    /// Loaded, not hidden, not destroyed: on screen.
    bool isShowing() const;
    bool isDestroyed() const;
    const std::string& adUnitId() const;
    AdSize size() const;
    AdPosition position() const;
    /// Where it is drawn, in screen pixels (origin bottom-left).
    Rect screenRect() const;

    Event<>& OnAdLoaded();
    Event<const std::string&>& OnAdFailedToLoad();

private:
    std::shared_ptr<BannerState> m_state;
};

} // namespace Engine::Ads
