/*
 * Covers the three ways a video advert can end: at once when nothing is ready, on the next frame
 * in a headless run, and by watching or skipping when a player is present. The tests choose
 * VideoAdSettings before calling Show, and the callback from Recording collects each result in the
 * fixture. Advertisement is used through static calls, so only one advert is on screen at a time.
 */
#include "Engine/Input/Scripted/ScriptedInput.h"
#include "Engine/Services/VideoAds/Advertisement.h"

#include "support/EngineTest.h"

#include <optional>

using namespace Engine;
using namespace Engine::VideoAds;

namespace {

class VideoAdsTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetSize(800, 600);
        script = &ScriptInput();
        Advertisement::Initialize("game-1");
    }
    void TearDown() override
    {
        // One test turns headless mode off. It is restored here, before the base class cleans up,
        // so that the setting does not leak into later tests.
        Application::SetHeadless(true);
        EngineTest::TearDown();
    }
    ShowOptions Recording()
    {
        ShowOptions options;
        // The callback holds a pointer to the fixture, so the advert has to end before the test
        // does.
        options.resultCallback = [this](ShowResult r) { results.push_back(r); };
        return options;
    }
    ScriptedInput* script = nullptr;
    std::vector<ShowResult> results;
};

} // namespace

TEST_F(VideoAdsTest, NothingReadyFailsAtOnce)
{
    VideoAdSettings settings;
    settings.ready = false;
    Advertisement::SetSettings(settings);
    EXPECT_FALSE(Advertisement::IsReady());
    Advertisement::Show("rewardedVideo", Recording());
    // No step is needed: the failure is reported inside Show itself.
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_FALSE(Advertisement::isShowing());
    Advertisement::Show(); // without a result: nothing to report, nothing shown
    EXPECT_FALSE(Advertisement::isShowing());
}

TEST_F(VideoAdsTest, HeadlessRunsEndWithTheConfiguredResult)
{
    ASSERT_TRUE(Application::headless());
    for (ShowResult configured : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
        VideoAdSettings settings;
        settings.headlessResult = configured;
        Advertisement::SetSettings(settings);
        results.clear();
        ASSERT_TRUE(Advertisement::IsReady());
        Advertisement::Show("", Recording());
        EXPECT_TRUE(Advertisement::isShowing());
        EXPECT_FALSE(Advertisement::IsReady()) << "one advert at a time";
        // The result waits for the next frame even without a player, so a caller never gets it
        // from inside Show when an advert did start.
        EXPECT_TRUE(results.empty());
        Step();
        EXPECT_EQ(results, std::vector<ShowResult>{configured});
        EXPECT_FALSE(Advertisement::isShowing());
    }
    Advertisement::Show();
    Step();
    EXPECT_FALSE(Advertisement::isShowing()) << "an advert without a result ends too";
}

TEST_F(VideoAdsTest, ThePlayerWatchesToTheEndOrSkipsOnceAllowed)
{
    Application::SetHeadless(false);
    VideoAdSettings settings;
    settings.length = 3;
    settings.skippableAfter = 1;
    Advertisement::SetSettings(settings);

    Advertisement::Show("video", Recording());
    Step(140); // 2.8 s
    EXPECT_TRUE(results.empty());
    // 155 steps are 3.1 s, just past the length of 3 s.
    Step(15);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});

    results.clear();
    Advertisement::Show("video", Recording());
    Step(10);
    EXPECT_FALSE(Advertisement::skipButton().has_value()) << "no skipping in the first second";
    // After 0.2 s the request is ignored, not remembered: the advert is still showing after it.
    Advertisement::Skip();
    EXPECT_TRUE(Advertisement::isShowing());
    // 55 steps since Show are 1.1 s, past the 1 s mark but well before the end, so the result
    // below can only come from the skip.
    Step(45);
    const std::optional<SkipArea> skip = Advertisement::skipButton();
    ASSERT_TRUE(skip.has_value());
    const Vector2 at{skip->x + skip->width / 2, skip->y + skip->height / 2};
    script->MovePointer(at);
    Step();
    script->PressPointer(at);
    Step();
    // The press alone ends the advert; no release is needed.
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
    EXPECT_FALSE(Advertisement::isShowing());
}
