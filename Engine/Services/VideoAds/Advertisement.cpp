/*
 * Runs a timed test advert from one state object, a service owned by the runtime and created on
 * first use. Show records the start time and the callback; after that the service's Input ends the
 * advert when its time is up, on a tap in the skip rectangle, or straight away when headless.
 * Meanwhile a registered overlay draws the background, label, progress bar and skip button from
 * the same state. Each of these endings goes through Finish, which clears the state before it
 * tells the caller.
 */
#include "Engine/Services/VideoAds/Advertisement.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Services/ScreenCover.h"
#include "Engine/UI/UISystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::VideoAds {

namespace {

class VideoAdService : public RuntimeSystem {
public:
    VideoAdSettings settings;
    bool initialized = false;
    std::string gameId;
    bool showing = false;
    bool headlessShow = false;
    /// The frame the advert ended in: the skipping tap belongs to the advert, not to the game.
    int32_t endedFrame = -1;
    double startedAt = 0;
    std::string placement;
    std::function<void(ShowResult)> callback;
    Services::LabelCache labels;

    // Needs a current runtime. The overlay and the screen cover are registered only when the
    // service is created, so once per runtime that holds it.
    static VideoAdService& Get()
    {
        Runtime* rt = Runtime::Current();
        if (auto* existing = rt->FindSystem<VideoAdService>())
            return *existing;
        auto* service = static_cast<VideoAdService*>(rt->AdoptSystem(std::make_unique<VideoAdService>()));
        UISystem::Ensure();
        RenderSystem::AddOverlay(110, [](RenderBackend& backend, int32_t w, int32_t h) {
            // The callbacks look the service up on each call instead of capturing it, so they do
            // nothing when no runtime or service is there.
            if (Runtime* r = Runtime::Current())
                if (auto* s = r->FindSystem<VideoAdService>()) {
                    Services::LabelledQuads quads;
                    s->Draw(quads, w, h);
                    UISystem::DrawScreenQuads(backend, w, h, quads);
                }
        });
        UISystem::AddScreenCover([] {
            Runtime* r = Runtime::Current();
            auto* s = r ? r->FindSystem<VideoAdService>() : nullptr;
            // The cover also holds for the rest of the frame in which Finish ran, when showing is
            // already false.
            return s && (s->showing || s->endedFrame == r->frameCount());
        });
        return *service;
    }

    // Unscaled time keeps the advert running at real speed whatever the game's time scale is.
    static double Now() { return Runtime::Current() ? Runtime::Current()->unscaledTime() : 0; }
    float elapsed() const { return static_cast<float>(Now() - startedAt); }
    bool skippable() const { return showing && !headlessShow && elapsed() >= settings.skippableAfter; }

    static Rect SkipRect()
    {
        // A share of the screen with a minimum size, 12 pixels in from the bottom right corner. On
        // an 800 by 600 screen the button is 120 by 48 at x 668, y 12.
        const float w = std::max(90.0f, static_cast<float>(Screen::width()) * 0.15f);
        const float h = std::max(36.0f, static_cast<float>(Screen::height()) * 0.08f);
        return Rect{static_cast<float>(Screen::width()) - w - 12, 12, w, h};
    }

    void Finish(ShowResult result)
    {
        showing = false;
        headlessShow = false;
        endedFrame = Runtime::Current() ? Runtime::Current()->frameCount() : -1;
        // The callback is moved out and the state cleared before the call, so a callback may start
        // another advert at once without its new callback being wiped here.
        auto done = std::move(callback);
        callback = nullptr;
        if (done)
            done(result);
    }

    void Input() override
    {
        if (!showing)
            return;
        // A headless advert ignores time and pointer; it ends the first time Input runs after
        // Show.
        if (headlessShow) {
            Finish(settings.headlessResult);
            return;
        }
        const InputSystem* input = InputSystem::Current();
        // Tested before the length, so a tap in the frame in which the time also runs out reports
        // Skipped.
        if (skippable() && input && input->WentDown(KeyCode::Mouse0) && SkipRect().Contains(input->pointerPosition())) {
            Finish(ShowResult::Skipped);
            return;
        }
        if (elapsed() >= settings.length)
            Finish(ShowResult::Finished);
    }

    void Draw(Services::LabelledQuads& out, int32_t width, int32_t height)
    {
        if (!showing || headlessShow)
            return;
        const std::string owner = "VideoAdvert:" + placement;
        const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        out.emplace_back(owner, Services::ScreenQuad(screen, Color(0.05f, 0.05f, 0.05f)));
        labels.AddCentred(out, owner, "Test video advert",
                          Rect{20, screen.height * 0.45f, screen.width - 40, screen.height * 0.2f},
                          std::max(12, height / 14));
        // With a length of 5, an elapsed time of 2 fills 0.4 of the bar. A length of 0 gives a
        // full bar instead of a division by zero.
        const float share = settings.length > 0 ? Mathf::Clamp01(elapsed() / settings.length) : 1;
        const Rect bar{20, screen.height * 0.3f, screen.width - 40, 8};
        out.emplace_back(owner, Services::ScreenQuad(bar, Color(0.3f, 0.3f, 0.3f)));
        out.emplace_back(
            owner, Services::ScreenQuad(Rect{bar.x, bar.y, bar.width * share, bar.height}, Color(1, 0.85f, 0.2f)));
        if (skippable()) {
            const Rect skip = SkipRect();
            out.emplace_back(owner, Services::ScreenQuad(skip, Color(0.8f, 0.8f, 0.8f)));
            labels.AddCentred(out, owner, "Skip", skip, static_cast<int32_t>(skip.height * 0.5f));
        }
    }
};

} // namespace

void Advertisement::Initialize(const std::string& gameId, bool testMode)
{
    VideoAdService& s = VideoAdService::Get();
    // Only the first call counts; a later one with another game id changes nothing.
    if (s.initialized)
        return;
    s.initialized = true;
    s.gameId = gameId;
    Log::Message(fmt::format("Video adverts: test adverts for game '{}'{}", gameId, testMode ? " (test mode)" : ""));
}

bool Advertisement::isInitialized() { return VideoAdService::Get().initialized; }

bool Advertisement::IsReady(const std::string& placementId)
{
    (void)placementId;
    const VideoAdService& s = VideoAdService::Get();
    return s.settings.ready && !s.showing;
}

bool Advertisement::isShowing() { return VideoAdService::Get().showing; }

void Advertisement::Show(const std::string& placementId) { Show(placementId, ShowOptions{}); }

void Advertisement::Show(const std::string& placementId, ShowOptions options)
{
    VideoAdService& s = VideoAdService::Get();
    // An advert already showing also counts as not ready, so its callback and start time are not
    // overwritten. The failure is reported before Show returns.
    if (!IsReady(placementId)) {
        Log::Warning(fmt::format("Video adverts: no advert ready for placement '{}'", placementId));
        if (options.resultCallback)
            options.resultCallback(ShowResult::Failed);
        return;
    }
    s.showing = true;
    s.headlessShow = Application::headless();
    s.startedAt = VideoAdService::Now();
    s.placement = placementId;
    s.callback = std::move(options.resultCallback);
}

const VideoAdSettings& Advertisement::settings() { return VideoAdService::Get().settings; }
// Input and Draw read the settings afresh each time, so a new length or skip delay also affects an
// advert already on screen.
void Advertisement::SetSettings(VideoAdSettings settings) { VideoAdService::Get().settings = settings; }

void Advertisement::Skip()
{
    VideoAdService& s = VideoAdService::Get();
    // Does nothing before the skip delay has passed, in a headless run or when no advert shows.
    if (s.skippable())
        s.Finish(ShowResult::Skipped);
}

std::optional<SkipArea> Advertisement::skipButton()
{
    const VideoAdService& s = VideoAdService::Get();
    if (!s.skippable())
        return std::nullopt;
    const Rect r = VideoAdService::SkipRect();
    return SkipArea{r.x, r.y, r.width, r.height};
}

} // namespace Engine::VideoAds
