/*
 * Implements the game's side of the adverts: start-up and settings, banner sizes, and the banner
 * and full-screen handles. A handle creates a shared state, has AdService track it, and then works
 * mostly by changing flags in it. LoadAd() only starts the wait; the service's Input() later sets
 * the loaded flag and raises the loaded or failed event, so a full-screen advert can be shown from
 * then on. The static MobileAds calls go to the current runtime's service and create it when
 * missing.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Ads/AdService.h"
#include "Engine/Services/Ads/BannerView.h"
#include "Engine/Services/Ads/InterstitialAd.h"
#include "Engine/Services/Ads/MobileAds.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Ads {

// MobileAds ----------------------------------------------------------------------------------

void MobileAds::Initialize(const std::string& id, const std::function<void()>& done)
{
    AdService& s = AdService::Get();
    // Only the first call sets the id: after "a" and then "b", appId stays "a". The callback below
    // still runs for both calls.
    if (!s.initialized) {
        s.initialized = true;
        s.appId = id;
        Log::Message(fmt::format("Ads: test adverts for application '{}'", id));
    }
    // The default argument is an empty function, and calling that would throw.
    if (done)
        done();
}

bool MobileAds::initialized() { return AdService::Get().initialized; }
const std::string& MobileAds::appId() { return AdService::Get().appId; }
const AdSettings& MobileAds::settings() { return AdService::Get().settings; }
// Replaces all settings at once. A load already under way keeps its deadline, which was computed
// when it started, but the failure settings are read when it finishes and so apply to it too.
void MobileAds::SetSettings(AdSettings settings) { AdService::Get().settings = std::move(settings); }

// AdSize -------------------------------------------------------------------------------------

Vector2 AdSize::PixelSize(int32_t screenWidth, int32_t screenHeight, float dpi) const
{
    // An unknown dpi of 0 counts as density 1. At 240 dpi the density is 1.5, so a 320x50 banner
    // takes 480x75 pixels.
    const float density = dpi > 0 ? dpi / 160.0f : 1.0f;
    if (!isSmart())
        return {static_cast<float>(m_width) * density, static_cast<float>(m_height) * density};
    // The height is chosen in dp and scaled back afterwards: 1280 pixels at 320 dpi is 640 dp,
    // which gives a 50 dp banner 100 pixels high.
    const float heightDp = static_cast<float>(screenHeight) / density;
    const float bannerDp = heightDp <= 400 ? 32.0f : (heightDp <= 720 ? 50.0f : 90.0f);
    return {static_cast<float>(screenWidth), bannerDp * density};
}

std::string AdSize::Describe() const { return isSmart() ? "smart" : fmt::format("{}x{}", m_width, m_height); }

// BannerView ---------------------------------------------------------------------------------

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position) : m_state(std::make_shared<BannerState>())
{
    m_state->adUnitId = std::move(adUnitId);
    m_state->size = size;
    m_state->position = position;
    // The service now holds a second reference, which keeps the banner alive after this handle is
    // gone.
    AdService::Get().Track(m_state);
}

void BannerView::LoadAd(const AdRequest& request)
{
    (void)request;
    // The service lets go of destroyed banners, so a load started now would never finish.
    if (m_state->destroyed)
        return;
    AdService& s = AdService::Get();
    if (!s.initialized)
        Log::Warning(fmt::format("Ads: banner '{}' loads before the service was initialised", m_state->adUnitId));
    s.StartLoad(*m_state);
}

void BannerView::Show() { m_state->hidden = false; }
void BannerView::Hide() { m_state->hidden = true; }
void BannerView::Destroy()
{
    // Only marks the state, so this can be called from an event handler; the service removes it
    // from its list at the next Input(). This handle keeps its own reference, so the getters still
    // work.
    m_state->destroyed = true;
    m_state->loading = false;
    m_state->loaded = false;
}
bool BannerView::isLoaded() const { return m_state->loaded && !m_state->destroyed; }
bool BannerView::isShowing() const { return isLoaded() && !m_state->hidden; }
bool BannerView::isDestroyed() const { return m_state->destroyed; }
const std::string& BannerView::adUnitId() const { return m_state->adUnitId; }
AdSize BannerView::size() const { return m_state->size; }
AdPosition BannerView::position() const { return m_state->position; }
Rect BannerView::screenRect() const { return AdService::BannerRect(*m_state); }
Event<>& BannerView::OnAdLoaded() { return m_state->loadedEvent; }
Event<const std::string&>& BannerView::OnAdFailedToLoad() { return m_state->failedEvent; }

// InterstitialAd -----------------------------------------------------------------------------

InterstitialAd::InterstitialAd(std::string adUnitId) : m_state(std::make_shared<InterstitialState>())
{
    m_state->adUnitId = std::move(adUnitId);
    AdService::Get().Track(m_state);
}

void InterstitialAd::LoadAd(const AdRequest& request)
{
    (void)request;
    // A load during the show would be lost, because closing the advert clears the loaded flag.
    if (m_state->destroyed || m_state->showing)
        return;
    AdService& s = AdService::Get();
    if (!s.initialized)
        Log::Warning(fmt::format("Ads: full-screen advert '{}' loads before the service was initialised", m_state->adUnitId));
    s.StartLoad(*m_state);
}

bool InterstitialAd::IsLoaded() const { return m_state->loaded && !m_state->destroyed && !m_state->showing; }

void InterstitialAd::Show()
{
    if (!IsLoaded()) {
        Log::Warning(fmt::format("Ads: full-screen advert '{}' is shown before it has loaded; nothing shown", m_state->adUnitId));
        return;
    }
    // The loaded flag stays set until closing, but IsLoaded() is already false, so a second Show()
    // only logs the warning.
    m_state->showing = true;
    // Must use the same clock as the service, which subtracts this from its own time for the
    // automatic close.
    m_state->shownAt = Runtime::Current() ? Runtime::Current()->unscaledTime() : 0;
    m_state->openingEvent.Invoke();
}

bool InterstitialAd::isShowing() const { return m_state->showing && !m_state->destroyed; }
void InterstitialAd::Close() { AdService::Get().Close(m_state); }
// Unlike Close(), this raises no closed event and records no closing frame, so the advert stops
// covering the screen at once.
void InterstitialAd::Destroy()
{
    m_state->destroyed = true;
    m_state->showing = false;
    m_state->loading = false;
    m_state->loaded = false;
}
const std::string& InterstitialAd::adUnitId() const { return m_state->adUnitId; }
Event<>& InterstitialAd::OnAdLoaded() { return m_state->loadedEvent; }
Event<const std::string&>& InterstitialAd::OnAdFailedToLoad() { return m_state->failedEvent; }
Event<>& InterstitialAd::OnAdOpening() { return m_state->openingEvent; }
Event<>& InterstitialAd::OnAdClosed() { return m_state->closedEvent; }

Rect InterstitialAd::CloseBox()
{
    // A tenth of the shorter side, but at least 32 pixels. On a 1080x1920 screen the side is 108
    // and the box starts at x 964, y 1804, which leaves 8 pixels to the top and right edges.
    const float side = std::max(32.0f, static_cast<float>(std::min(Screen::width(), Screen::height())) * 0.1f);
    return Rect{static_cast<float>(Screen::width()) - side - 8, static_cast<float>(Screen::height()) - side - 8, side, side};
}

} // namespace Engine::Ads
