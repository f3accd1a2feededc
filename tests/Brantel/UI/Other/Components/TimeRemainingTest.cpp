/*
 * Checks a level clock display that counts down from a limit or up to it, as a plain number,
 * through a localised format or with an animated change. SetUp starts a game with three levels and
 * a LevelManager; Make then builds a display and points text and animator at it, and ShownAt sets
 * the elapsed seconds, runs one frame and returns the text. Make has to come before ShownAt, as
 * text is null until then.
 */
#include "Brantel/FrameworkResources.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/UI/Other/Components/TimeRemaining.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Assets/Resources.h"
#include "Engine/UI/Text.h"
#include "support/BrantelTest.h"

#include <string>
#include <utility>
#include <vector>

using Brantel::GameStructure::Levels::LevelManager;
using Brantel::UI::Other::Components::TimeRemaining;
using Engine::GameObject;

namespace {

class TimeRemainingTest : public Testing::BrantelTest {
protected:
    TimeRemainingTest() : BrantelTest({Brantel::FrameworkResourcesRoot()}) {}

    void SetUp() override
    {
        BrantelTest::SetUp();
        Engine::Application::SetSystemLanguage("English");
        StartGame([](Brantel::GameStructure::GameManager& gm) {
            gm.LevelSetupMode = Brantel::GameStructure::GameManager::GameItemSetupMode::Automatic;
            gm.NumberOfAutoCreatedLevels = 3;
        });
        runtime().BeginBatch();
        levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        runtime().EndBatch();
    }

    /// `controller`: an animator running it is set as UpdateSettings.Animator.
    TimeRemaining* Make(TimeRemaining::CounterModeType mode, int32_t limit, const std::string& key = "",
                        bool limitFromLevel = false, const std::string& controller = "")
    {
        // The batch holds back the new components' start until EndBatch, so TimeRemaining finds
        // its mode, limit and animator already set.
        runtime().BeginBatch();
        GameObject* go = GameObject::Create("Time");
        text = go->AddComponent<Engine::Text>();
        // Reset first, so a display made without a controller does not get the animator of an
        // earlier Make.
        animator = nullptr;
        if (!controller.empty()) {
            animator = go->AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(Engine::Resources::Load<Engine::AnimatorController>(controller));
        }
        auto* time = go->AddComponent<TimeRemaining>();
        time->CounterMode = mode;
        time->Limit = limit;
        time->LocalisationKey = key;
        time->LimitFromLevelTimeTarget = limitFromLevel;
        time->UpdateSettings.Animator = Engine::Ref<Engine::Animator>(animator);
        runtime().EndBatch();
        return time;
    }

    // Sets the clock outright instead of letting it run, then gives the display one frame. The
    // text read is that of the latest Make; an earlier display may still be in the scene.
    std::string ShownAt(float seconds)
    {
        levelManager->SetSecondsRunning(seconds);
        Step();
        return text->text();
    }

    LevelManager* levelManager = nullptr;
    Engine::Text* text = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(TimeRemainingTest, CountsDownToZeroAndUpToTheLimit)
{
    Make(TimeRemaining::CounterModeType::Down, 60);
    // Whole elapsed seconds are taken off the limit: 0.99 counts as 0 and gives 60, 58.5 counts as
    // 58 and gives 2. At 75 the result stops at 0 and does not go negative.
    const std::pair<float, const char*> down[] = {{0, "60"},    {0.99f, "60"}, {1, "59"}, {58.5f, "2"},
                                                  {59.2f, "1"}, {60, "0"},     {75, "0"}};
    for (const auto& [seconds, shown] : down)
        EXPECT_EQ(ShownAt(seconds), shown) << seconds;

    Make(TimeRemaining::CounterModeType::Up, 60);
    // Fractions are dropped here too, so 59.9 gives 59, and 500 is held at the limit of 60.
    const std::pair<float, const char*> up[] = {{0, "0"}, {1.5f, "1"}, {59.9f, "59"}, {60, "60"}, {500, "60"}};
    for (const auto& [seconds, shown] : up)
        EXPECT_EQ(ShownAt(seconds), shown) << seconds;
}

TEST_F(TimeRemainingTest, ShowsThroughTheLocalisedFormatOrTheKeyWhenMissing)
{
    Brantel::Localisation::GlobalLocalisation::SetLanguage("English");
    Make(TimeRemaining::CounterModeType::Down, 30, "Menu.TimeRemaining");
    EXPECT_EQ(ShownAt(5), "Time left: 25");
    Make(TimeRemaining::CounterModeType::Down, 30, "No.Such.Format");
    EXPECT_EQ(ShownAt(5), "No.Such.Format") << "the key stands in for a missing format";
}

TEST_F(TimeRemainingTest, TheLimitIsTheSelectedLevelsTimeTargetTruncated)
{
    auto* levels = Brantel::GameStructure::GameManager::Instance()->Levels();
    ASSERT_NE(levels, nullptr);
    // Level 1 gets a target of its own that must not show up, since level 2 is the one selected
    // below.
    levels->GetItem(1)->TimeTarget = 90;
    const std::pair<float, const char*> cases[] = {{45.9f, "45"}, {30, "30"}, {0.99f, "0"}};
    for (const auto& [target, shown] : cases) {
        levels->SetSelected(2);
        levels->Selected()->TimeTarget = target;
        // The 999 passed as limit must be replaced: a target of 45.9 becomes 45 in Limit itself as
        // well as in the text at 0 seconds.
        TimeRemaining* time = Make(TimeRemaining::CounterModeType::Down, 999, "", true);
        EXPECT_EQ(ShownAt(0), shown) << target;
        EXPECT_EQ(time->Limit, std::stoi(shown)) << target;
        Engine::Object::DestroyImmediate(time->gameObject());
    }

    // Without the flag the field's own limit stands.
    Make(TimeRemaining::CounterModeType::Down, 20);
    EXPECT_EQ(ShownAt(0), "20");
}

// Frames of 1/60 s: the shipped controller shows the new value halfway through its 0.3 s and
// ends the update at its end; changes in between wait for it.
TEST_F(TimeRemainingTest, AnAnimatedUpdatePlaysTheStateAndShowsTheValueWhenTheAnimationSaysSo)
{
    TimeRemaining* time = Make(TimeRemaining::CounterModeType::Down, 60, "", false, "Animators/TimeChange");
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(ShownAt(0), "60");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");

    EXPECT_EQ(ShownAt(1), "60") << "the animation shows the new value, not the frame";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "TotalScoreDecreased");
    EXPECT_EQ(ShownAt(5), "60") << "a change during the animation waits";
    // Two frames have passed in ShownAt, so this makes 12, or 0.2 s: beyond the half at 0.15 s but
    // short of the end at 0.3 s. The text is then 60 - 5 = 55, not the 59 that started the
    // animation.
    Step(10);
    EXPECT_EQ(text->text(), "55") << "halfway through, the value of that moment is shown";
    EXPECT_EQ(time->LastShownSeconds(), 55);
    // 24 frames or 0.4 s in all, enough for the 0.3 s state to end and return to Idle.
    Step(12);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_EQ(ShownAt(5), "55") << "nothing changed since it was shown";

    // Counting up, a rise plays the other state.
    Engine::Object::DestroyImmediate(time->gameObject());
    Make(TimeRemaining::CounterModeType::Up, 60, "", false, "Animators/TimeChange");
    // The first value of the new display appears at once, without an animation; the move to 7 is
    // its first change.
    EXPECT_EQ(ShownAt(5), "5");
    ShownAt(7);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "TotalScoreIncreased");
    Step(20);
    EXPECT_EQ(text->text(), "7");
    EXPECT_EQ(log().Count(Engine::LogType::Warning), 0) << log().Dump();
}

} // namespace
