#pragma once
// A full-screen advert: load (after the latency), test whether it loaded, show it over
// everything; the player closes it with the close box in its top-right corner (or Escape), and
// OnAdClosed follows. An advert is shown once; load again for the next one.

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Services/Ads/AdRequest.h"

#include <memory>
#include <string>

namespace Engine::Ads {

struct InterstitialState;

class InterstitialAd {
public:
    explicit InterstitialAd(std::string adUnitId);

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    /// Shows the loaded advert (nothing, with a warning, when none is loaded).
    void Show();
    bool isShowing() const;
    /// Closes the shown advert as the player would.
    void Close();
    void Destroy();
    const std::string& adUnitId() const;

    Event<>& OnAdLoaded();
    Event<const std::string&>& OnAdFailedToLoad();
    Event<>& OnAdOpening();
    Event<>& OnAdClosed();

    /// The close box of a shown advert, in screen pixels.
    static Rect CloseBox();

private:
    std::shared_ptr<InterstitialState> m_state;
};

} // namespace Engine::Ads
