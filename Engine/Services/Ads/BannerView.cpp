/*
 * Gives the game a handle on one banner whose state is shared with AdService. The constructor
 * registers the state, LoadAd() starts the wait, and the service finishes the load and draws the
 * banner from the same flags that Show(), Hide() and Destroy() change.
 */
#include "Engine/Services/Ads/BannerView.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Ads/AdService.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Ads {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : m_state(std::make_shared<BannerState>())
{
    // The state is filled in before the service tracks it.
    m_state->adUnitId = std::move(adUnitId);
    m_state->size = size;
    m_state->position = position;
    AdService::Get().Track(m_state);
}

void BannerView::LoadAd(const AdRequest& request)
{
    (void)request;
    if (m_state->destroyed)
        return;
    AdService& s = AdService::Get();
    // Only a warning: the load goes ahead without initialisation.
    if (!s.initialized)
        Log::Warning(fmt::format("Ads: banner '{}' loads before the service was initialised", m_state->adUnitId));
    s.StartLoad(*m_state);
}

void BannerView::Show() { m_state->hidden = false; }
void BannerView::Hide() { m_state->hidden = true; }
// Clearing the loading flag cancels a load under way, so neither load event follows.
void BannerView::Destroy()
{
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
// Computed from the current screen on each call, so it follows a change of resolution, and it is
// valid before the banner has loaded.
Rect BannerView::screenRect() const { return AdService::BannerRect(*m_state); }
Event<>& BannerView::OnAdLoaded() { return m_state->loadedEvent; }
Event<const std::string&>& BannerView::OnAdFailedToLoad() { return m_state->failedEvent; }

} // namespace Engine::Ads
