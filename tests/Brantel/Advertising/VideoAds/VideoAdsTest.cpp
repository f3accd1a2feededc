/*
 * Plays the "watch an advert for coins" flow from the button tap to the dialog and the saved
 * coins, with the advert service's outcome chosen by the test. SetAdverts fixes whether an advert
 * is ready and how a headless one ends, TapWatchAdvert replays a recorded tap, and the checks then
 * read the dialog's texts and the player's coins. Headless adverts are over within the frames
 * stepped after the tap. The tests that need one to stay on screen turn headless mode off first.
 */
#include "Brantel/Advertising/VideoAds/Components/ShowAdvert.h"
#include "Brantel/Advertising/VideoAds/VideoAds.h"
#include "Brantel/Localisation/LocaliseText.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Core/Application.h"
#include "Engine/Services/VideoAds/Advertisement.h"

#include "../../FreePrize/Components/FreePrizeTestSupport.h"

#include <string>

using Engine::LogType;
using Engine::VideoAds::Advertisement;
using Engine::VideoAds::ShowResult;
using Engine::VideoAds::VideoAdSettings;

namespace {

// The shop scene's advert button pays 25 coins.
class VideoAdsTest : public FreePrizeTesting::ShopSceneTest {
protected:
    static void SetAdverts(bool ready, ShowResult headlessResult)
    {
        // Starts from the current settings, so the fields not named here keep their values.
        VideoAdSettings settings = Advertisement::settings();
        settings.ready = ready;
        settings.headlessResult = headlessResult;
        Advertisement::SetSettings(settings);
    }

    void TapWatchAdvert()
    {
        ScriptInput(Testing::ReadFile(Testing::FixturePath("ads/TapWatchAdvert.input.json")));
        // Ten frames cover the scripted tap and, in headless mode, the whole advert and the
        // opening of the result dialog.
        Step(10);
    }

    int DeprecationReminders() const
    {
        // The cast lets this const helper call log(); counting is all that is done through it.
        return const_cast<VideoAdsTest*>(this)->log().Count(LogType::Error,
                                                            Brantel::Localisation::LocaliseText::DeprecationMessage());
    }
};

TEST_F(VideoAdsTest, OnlyAnAdvertWatchedToTheEndPaysAndEachOutcomeIsTold)
{
    struct Case {
        ShowResult result;
        int32_t coinsPaid;
        const char* text;
    };
    const Case cases[] = {
        {ShowResult::Finished, 25, "Thanks for watching! You earned 25 coins."},
        {ShowResult::Skipped, 0, "You skipped the video, so there are no coins this time."},
        {ShowResult::Failed, 0,
         "No video can be shown right now, so there are no coins this time. Please try again "
         "later."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        RestartRuntime();
        // Saved coins outlive a runtime, as the end of this loop shows. Without deleting the
        // preferences and saving that deletion, the 25 coins of the Finished case would still be
        // there in the Skipped case.
        Brantel::Preferences::PreferencesFactory::DeleteAll();
        Brantel::Preferences::PreferencesFactory::Save();
        LoadShop();
        SetAdverts(true, c.result);
        TapWatchAdvert();
        EXPECT_FALSE(Advertisement::isShowing());
        EXPECT_EQ(PlayerCoins(), c.coinsPaid);
        FreePrizeTesting::DialogInstance* dialog = ShownDialog();
        ASSERT_NE(dialog, nullptr) << log().Dump();
        EXPECT_EQ(TextOf(dialog, "ph_Title"), "Coins");
        EXPECT_EQ(TextOf(dialog, "ph_Text"), c.text);
        ASSERT_TRUE(PressButtonLabelled(dialog, "OK"));
        Step(3);
        EXPECT_EQ(ShownDialog(), nullptr);
        EXPECT_EQ(PlayerCoins(), c.coinsPaid) << "closing the dialog changes nothing";
        EXPECT_EQ(DeprecationReminders(), 1) << "the old text layer reminds once";

        // The new runtime has to read the coins back from what was saved, and the test itself
        // saves nothing after the reward. A reward held in memory alone would come back as 0.
        RestartAndLoadShop();
        EXPECT_EQ(PlayerCoins(), c.coinsPaid) << "a reward is committed at once";
        // The next case expects exactly one reminder, so this one's must not be counted again.
        log().Clear();
    }
}

TEST_F(VideoAdsTest, TwoFinishedAdvertsPayTwice)
{
    LoadShop();
    SetAdverts(true, ShowResult::Finished);
    for (int round = 1; round <= 2; ++round) {
        TapWatchAdvert();
        ASSERT_NE(ShownDialog(), nullptr);
        ASSERT_TRUE(PressButtonLabelled(ShownDialog(), "OK"));
        Step(3);
        // The total is 25 after the first round and 50 after the second, so the second reward is
        // added to the first and does not replace it.
        EXPECT_EQ(PlayerCoins(), 25 * round);
    }
}

TEST_F(VideoAdsTest, WithNoAdvertReadyTheErrorShowsAtOnceAndNoAdvertIsRequested)
{
    LoadShop();
    SetAdverts(false, ShowResult::Finished);
    // Called directly, not through the button, and the dialog is looked for without a step in
    // between: the error has to be up when the call returns.
    Brantel::Advertising::VideoAds::VideoAds::ShowWatchAdvertForCoins(25);
    FreePrizeTesting::DialogInstance* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr) << log().Dump();
    EXPECT_EQ(TextOf(dialog, "ph_Title"), "Error");
    EXPECT_EQ(TextOf(dialog, "ph_Text"), "No video can be shown right now. Please try again later.");
    EXPECT_FALSE(Advertisement::isShowing());
    EXPECT_EQ(log().CountContaining(LogType::Warning, "no advert ready"), 0) << "the service was not asked";
    // An advert that becomes ready after the refusal must not be played or paid for late. Five
    // more frames leave the coins at 0.
    SetAdverts(true, ShowResult::Finished);
    Step(5);
    EXPECT_EQ(PlayerCoins(), 0);
}

TEST_F(VideoAdsTest, ShowAdvertPlaysAnAdvertAtTheFirstFrameOnlyWhenOneIsReady)
{
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready);
        RestartRuntime();
        Engine::Application::SetHeadless(false); // a played advert stays on screen for its length
        SetAdverts(ready, ShowResult::Finished);
        runtime().BeginBatch();
        Engine::GameObject::Create("Advert")->AddComponent<Brantel::Advertising::VideoAds::Components::ShowAdvert>();
        runtime().EndBatch();
        // The component was added and its batch has ended, yet nothing may play until a frame is
        // stepped.
        EXPECT_FALSE(Advertisement::isShowing()) << "not before the first frame";
        Step();
        EXPECT_EQ(Advertisement::isShowing(), ready);
        // Holds for the case with no advert ready too: the component has to check readiness
        // itself, since asking the service would leave this warning.
        EXPECT_EQ(log().CountContaining(LogType::Warning, "no advert ready"), 0);
    }
}

TEST_F(VideoAdsTest, SkippingTheAdvertOnScreenPaysNothing)
{
    Engine::Application::SetHeadless(false);
    LoadShop();
    // The headless result is Finished on purpose different from what happens on screen: if it were
    // used in place of the skip, the player would get 25 coins and the last check would fail.
    SetAdverts(true, ShowResult::Finished);
    TapWatchAdvert();
    ASSERT_TRUE(Advertisement::isShowing());
    Step(120); // the skip button appears after 2 s
    // The button's rectangle is optional and has to be tested before use, because it is absent
    // until the button appears.
    const auto skip = Advertisement::skipButton();
    ASSERT_TRUE(skip.has_value());
    // The tap is aimed at the middle of the button, at x + width / 2 and y + height / 2, so the
    // test follows the button if its place or size changes.
    ScriptInput("[{\"type\": \"tap\", \"x\": " + std::to_string(skip->x + skip->width / 2) +
                ", \"y\": " + std::to_string(skip->y + skip->height / 2) + ", \"duration\": 0.04}]");
    Step(5);
    EXPECT_FALSE(Advertisement::isShowing());
    ASSERT_NE(ShownDialog(), nullptr);
    EXPECT_EQ(TextOf(ShownDialog(), "ph_Text"), "You skipped the video, so there are no coins this time.");
    EXPECT_EQ(PlayerCoins(), 0);
}

} // namespace
