/*
 * Gives the game a handle on one full-screen advert whose state is shared with AdService. The
 * expected order is LoadAd(), the loaded event, Show(), then closing by the player, by Close() or
 * by timeout. Closing clears the loaded flag, so each show needs a new load.
 */
#include "Engine/Services/Ads/InterstitialAd.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Ads/AdService.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Ads {

InterstitialAd::InterstitialAd(std::string adUnitId) : m_state(std::make_shared<InterstitialState>())
{
    m_state->adUnitId = std::move(adUnitId);
    AdService::Get().Track(m_state);
}

void InterstitialAd::LoadAd(const AdRequest& request)
{
    (void)request;
    // Refused while showing, since starting a load would reset the loaded flag of the advert on
    // screen.
    if (m_state->destroyed || m_state->showing)
        return;
    AdService& s = AdService::Get();
    if (!s.initialized)
        Log::Warning(
            fmt::format("Ads: full-screen advert '{}' loads before the service was initialised", m_state->adUnitId));
    s.StartLoad(*m_state);
}

// False while the advert is showing, so this is the full test for whether Show() will work.
bool InterstitialAd::IsLoaded() const { return m_state->loaded && !m_state->destroyed && !m_state->showing; }

void InterstitialAd::Show()
{
    if (!IsLoaded()) {
        Log::Warning(fmt::format("Ads: full-screen advert '{}' is shown before it has loaded; nothing shown",
                                 m_state->adUnitId));
        return;
    }
    // Showing and its start time are set before the event, so an opening handler already sees the
    // advert as shown and may close it.
    m_state->showing = true;
    m_state->shownAt = Runtime::Current() ? Runtime::Current()->unscaledTime() : 0;
    m_state->openingEvent.Invoke();
}

bool InterstitialAd::isShowing() const { return m_state->showing && !m_state->destroyed; }
// Goes through the service, as a tap does, so the closed event and closing frame are handled
// alike. It does nothing when the advert is not showing.
void InterstitialAd::Close() { AdService::Get().Close(m_state); }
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
    // On a screen 200 pixels wide and 400 high a tenth would be 20, so the minimum of 32 applies.
    const float side = std::max(32.0f, static_cast<float>(std::min(Screen::width(), Screen::height())) * 0.1f);
    return Rect{static_cast<float>(Screen::width()) - side - 8, static_cast<float>(Screen::height()) - side - 8, side,
                side};
}

} // namespace Engine::Ads
