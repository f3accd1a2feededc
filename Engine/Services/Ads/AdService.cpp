/*
 * Runs the local test adverts. A load is just a deadline on the unscaled clock: StartLoad() sets
 * it, and Input() later finishes the due loads, raises their events and then closes full-screen
 * adverts on a tap, Escape or timeout. An overlay callback draws the live adverts, and a screen
 * cover reports while a full-screen one is up. Advert handles share each state with the service,
 * so a flag they set takes effect here without a call; Input() drops the destroyed states.
 */
#include "Engine/Services/Ads/AdService.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Services/Ads/InterstitialAd.h"
#include "Engine/UI/UISystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Ads {

namespace {
double Now()
{
    Runtime* rt = Runtime::Current();
    return rt ? rt->unscaledTime() : 0;
}
} // namespace

// Needs a current runtime. The service is adopted before its overlay and screen cover are
// registered, and both are registered only on creation, so later calls return early without adding
// them again.
AdService& AdService::Get()
{
    Runtime* rt = Runtime::Current();
    if (AdService* existing = rt->FindSystem<AdService>())
        return *existing;
    auto* service = static_cast<AdService*>(rt->AdoptSystem(std::make_unique<AdService>()));
    UISystem::Ensure();
    // The callback looks the service up on every draw instead of capturing it, so it draws nothing
    // once the runtime or the service is gone.
    RenderSystem::AddOverlay(100, [](RenderBackend& backend, int32_t w, int32_t h) {
        if (Runtime* r = Runtime::Current())
            if (AdService* s = r->FindSystem<AdService>()) {
                Services::LabelledQuads quads;
                s->Draw(quads, w, h);
                UISystem::DrawScreenQuads(backend, w, h, quads);
            }
    });
    UISystem::AddScreenCover([] {
        Runtime* r = Runtime::Current();
        AdService* s = r ? r->FindSystem<AdService>() : nullptr;
        return s && s->coversScreen();
    });
    return *service;
}

void AdService::Track(const std::shared_ptr<BannerState>& banner) { m_banners.push_back(banner); }
void AdService::Track(const std::shared_ptr<InterstitialState>& ad) { m_interstitials.push_back(ad); }

// Calling this again during a load only moves the deadline, so one event follows, not two. At time
// 10 with a latency of 0.5, loadAt is 10.5; a negative latency counts as 0.
void AdService::StartLoad(LoadState& state)
{
    state.loading = true;
    state.loaded = false;
    state.loadAt = Now() + std::max(0.0f, settings.loadLatency);
}

void AdService::Close(const std::shared_ptr<InterstitialState>& ad)
{
    if (!ad || !ad->showing)
        return;
    // The state is settled before the event is raised, so a closed handler can load the next
    // advert without its flags being overwritten afterwards.
    ad->showing = false;
    ad->closedFrame = Runtime::Current() ? Runtime::Current()->frameCount() : -1;
    ad->loaded = false; // shown once
    ad->closedEvent.Invoke();
}

bool AdService::coversScreen() const
{
    // Without a runtime this is -2, which differs from the -1 that closedFrame starts with, so an
    // advert that is not showing does not count as covering.
    const int32_t frame = Runtime::Current() ? Runtime::Current()->frameCount() : -2;
    return std::any_of(m_interstitials.begin(), m_interstitials.end(),
                       [frame](const auto& a) { return !a->destroyed && (a->showing || a->closedFrame == frame); });
}

Rect AdService::BannerRect(const BannerState& banner)
{
    const Vector2 size = banner.size.PixelSize(Screen::width(), Screen::height(), Screen::dpi());
    const auto sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    // Starts bottom-centred, and the cases change only what differs. A banner of 320x50 pixels on
    // a 1080x1920 screen gets x 380, and y 1870 for Top.
    float x = (sw - size.x) * 0.5f, y = 0;
    switch (banner.position) {
    case AdPosition::Top:
        y = sh - size.y;
        break;
    case AdPosition::Bottom:
        y = 0;
        break;
    case AdPosition::TopLeft:
        x = 0;
        y = sh - size.y;
        break;
    case AdPosition::TopRight:
        x = sw - size.x;
        y = sh - size.y;
        break;
    case AdPosition::BottomLeft:
        x = 0;
        break;
    case AdPosition::BottomRight:
        x = sw - size.x;
        break;
    case AdPosition::Center:
        y = (sh - size.y) * 0.5f;
        break;
    }
    return Rect{x, y, size.x, size.y};
}

void AdService::Input()
{
    const double now = Now();
    std::erase_if(m_banners, [](const auto& b) { return b->destroyed; });
    std::erase_if(m_interstitials, [](const auto& a) { return a->destroyed; });

    // Copies: handlers may load, show or destroy adverts.
    std::vector<std::shared_ptr<LoadState>> due;
    for (const auto& b : m_banners)
        if (b->loading && now >= b->loadAt)
            due.push_back(b);
    for (const auto& a : m_interstitials)
        if (a->loading && now >= a->loadAt)
            due.push_back(a);
    for (const auto& state : due) {
        // A handler run earlier in this loop may have destroyed this advert.
        if (state->destroyed || !state->loading)
            continue;
        // Cleared before the event, so a handler that loads again leaves the new load pending.
        state->loading = false;
        if (settings.failLoads) {
            state->failedEvent.Invoke(settings.failureMessage);
        } else {
            state->loaded = true;
            state->loadedEvent.Invoke();
        }
    }

    std::vector<std::shared_ptr<InterstitialState>> shown;
    for (const auto& a : m_interstitials)
        if (a->showing)
            shown.push_back(a);
    if (shown.empty())
        return;
    const InputSystem* input = InputSystem::Current();
    const bool tapClose =
        input && input->WentDown(KeyCode::Mouse0) && InterstitialAd::CloseBox().Contains(input->pointerPosition());
    const bool escape = input && input->WentDown(KeyCode::Escape);
    for (const auto& a : shown) {
        // A negative limit turns the timeout off, while 0 closes the advert at the first step that
        // sees it showing.
        const bool timedOut = settings.autoCloseAfter >= 0 && now - a->shownAt >= settings.autoCloseAfter;
        if (tapClose || escape || timedOut)
            Close(a);
    }
}

void AdService::Draw(Services::LabelledQuads& out, int32_t width, int32_t height)
{
    for (const auto& b : m_banners) {
        if (!b->loaded || b->hidden || b->destroyed)
            continue;
        const Rect r = BannerRect(*b);
        const std::string owner = "Banner:" + b->adUnitId;
        out.emplace_back(owner, Services::ScreenQuad(r, Color(1, 0.85f, 0.2f)));
        out.emplace_back(
            owner, Services::ScreenQuad(Rect{r.x + 2, r.y + 2, r.width - 4, r.height - 4}, Color(0.12f, 0.12f, 0.12f)));
        // The text is 45% of the banner's height but at least 8: a height of 50 gives 22.
        m_labels.AddCentred(out, owner, "Test Ad  " + b->size.Describe(),
                            Rect{r.x + 4, r.y + 4, r.width - 8, r.height - 8},
                            std::max(8, static_cast<int32_t>(r.height * 0.45f)));
    }
    for (const auto& a : m_interstitials) {
        if (!a->showing || a->destroyed)
            continue;
        const std::string owner = "Interstitial:" + a->adUnitId;
        const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        out.emplace_back(owner, Services::ScreenQuad(screen, Color(0.1f, 0.1f, 0.25f)));
        m_labels.AddCentred(out, owner, "Test Ad: full-screen advert",
                            Rect{20, screen.height * 0.4f, screen.width - 40, screen.height * 0.2f},
                            std::max(12, height / 16));
        // The same box that Input() tests, so what is drawn is what can be tapped.
        const Rect close = InterstitialAd::CloseBox();
        out.emplace_back(owner, Services::ScreenQuad(close, Color(0.8f, 0.8f, 0.8f)));
        m_labels.AddCentred(out, owner, "X", close, static_cast<int32_t>(close.height * 0.6f));
    }
}

} // namespace Engine::Ads
