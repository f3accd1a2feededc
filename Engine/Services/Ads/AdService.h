#pragma once
// The local ads service behind MobileAds, BannerView and InterstitialAd: finishes loads when
// their latency has passed, closes full-screen adverts when the player taps the close box, and
// draws the live adverts over the UI.

#include "Engine/Core/Event.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Ads/AdSettings.h"
#include "Engine/Services/Ads/AdSize.h"
#include "Engine/Services/ScreenCover.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Ads {

struct LoadState {
    bool loading = false;
    double loadAt = 0;
    bool loaded = false;
    bool destroyed = false;
    Event<> loadedEvent;
    Event<const std::string&> failedEvent;
};

struct BannerState : LoadState {
    std::string adUnitId;
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Bottom;
    bool hidden = false;
};

struct InterstitialState : LoadState {
    std::string adUnitId;
    bool showing = false;
    double shownAt = 0;
    /// The frame it closed in: the closing tap belongs to the advert, not to the game.
    int32_t closedFrame = -1;
    Event<> openingEvent;
    Event<> closedEvent;
};

class AdService : public RuntimeSystem {
public:
    /// The current runtime's service (created, with its drawing, when missing).
    static AdService& Get();

    AdSettings settings;
    bool initialized = false;
    std::string appId;

    void Track(const std::shared_ptr<BannerState>& banner);
    void Track(const std::shared_ptr<InterstitialState>& ad);
    /// Starts a load that completes after the latency.
    void StartLoad(LoadState& state);
    /// Closes a shown full-screen advert and raises its closed event.
    void Close(const std::shared_ptr<InterstitialState>& ad);
    /// A full-screen advert is on screen.
    bool coversScreen() const;
    static Rect BannerRect(const BannerState& banner);
    /// Banners and full-screen adverts the service still keeps (destroyed ones go at the next
    /// input step).
    size_t trackedBanners() const { return m_banners.size(); }
    size_t trackedInterstitials() const { return m_interstitials.size(); }

    void Input() override;

private:
    void Draw(Services::LabelledQuads& out, int32_t width, int32_t height);
    std::vector<std::shared_ptr<BannerState>> m_banners;
    std::vector<std::shared_ptr<InterstitialState>> m_interstitials;
    Services::LabelCache m_labels;
};

} // namespace Engine::Ads
