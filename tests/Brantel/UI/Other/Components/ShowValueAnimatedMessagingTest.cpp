/*
 * Checks a coins display that is fed by messages: when a new number is written, which effect
 * trigger goes with it, and how the update modes treat values that arrive during an effect.
 * Messages come by two routes: SetCoins queues one that a later Step delivers, while RunMethod
 * hands one to the display directly, with no frame. In the table test the steps play the part of
 * the animation by calling UpdateDisplay to write the number and UpdateCompleted to end the
 * effect. The last two tests cover a change of language and the removal of the display.
 */
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/Components/ShowCoins.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Text.h"
#include "support/DisplayTest.h"

#include <sstream>
#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Players::Components::ShowCoins;
using Brantel::GameStructure::Players::Messages::PlayerCoinsChangedMessage;
using Brantel::Localisation::GlobalLocalisation;
using Brantel::UI::Other::Components::AbstractClasses::UpdateModeType;
using Engine::GameObject;

namespace {

class ShowValueAnimatedMessagingTest : public Testing::DisplayTest {
protected:
    // A coins display, with an animator running `controller` when one is named.
    ShowCoins* AddDisplay(UpdateModeType mode, const std::string& controller = "", const std::string& key = "")
    {
        // An empty key leaves LocalisationKey at the component's own default, and an empty
        // controller name gives a display without an animator.
        return AddTextDisplay<ShowCoins>(
            [&](ShowCoins& display) {
                display.UpdateMode = mode;
                if (!key.empty())
                    display.LocalisationKey = key;
            },
            controller);
    }
};

} // namespace

TEST_F(ShowValueAnimatedMessagingTest, WithoutAnimatorANewValueShowsAtOnceAndARepeatChangesNothing)
{
    GameManager* gm = StartGame();
    gm->Player()->SetCoins(10);
    ShowCoins* display = AddDisplay(UpdateModeType::Aggregated);
    EXPECT_EQ(text->text(), "10") << "the current value at the first frame";

    // A text the display would not produce itself: if it survives, nothing was written, whereas a
    // rewrite of 10 would look the same as no write.
    text->SetText("marker");
    PlayerCoinsChangedMessage same(gm->Player(), 10, 10);
    EXPECT_TRUE(display->RunMethod(&same));
    EXPECT_EQ(text->text(), "marker") << "the value already shown is not written again";

    gm->Player()->SetCoins(25);
    EXPECT_EQ(text->text(), "marker") << "queued messages arrive at the next game manager step";
    Step();
    EXPECT_EQ(text->text(), "25");
    EXPECT_EQ(display->PendingCount(), 0u);
}

// Drives a display with the probe animator (triggers only, no effect of its own): "mN" a message
// carrying N, "show" the effect's UpdateDisplay, "done" its UpdateCompleted. Each trigger and
// each text written by "show" is logged.
TEST_F(ShowValueAnimatedMessagingTest, UpdateModesDecideWhichValuesGetAnEffect)
{
    struct Case {
        const char* name;
        UpdateModeType mode;
        int32_t shown;
        std::vector<std::string> steps;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"aggregated, newer value before the number changes",
         UpdateModeType::Aggregated,
         10,
         {"m20", "m30", "show", "done"},
         "Increased 30"},
        {"aggregated, newer value after the number changed",
         UpdateModeType::Aggregated,
         10,
         {"m20", "show", "m30", "done", "show", "done"},
         "Increased 20 Increased 30"},
        {"aggregated, a lower value", UpdateModeType::Aggregated, 10, {"m4", "show", "done"}, "Decreased 4"},
        {"queued, repeats queued once",
         UpdateModeType::Queued,
         10,
         {"m20", "m20", "m30", "show", "done", "show", "done"},
         "Increased 20 Increased 30"},
        {"queued, the shown value queues nothing",
         UpdateModeType::Queued,
         15,
         {"m15", "m20", "show", "done"},
         "Increased 20"},
        {"queued, going back down",
         UpdateModeType::Queued,
         10,
         {"m20", "m5", "show", "done", "show", "done"},
         "Increased 20 Decreased 5"},
        {"immediate, every value over a running effect",
         UpdateModeType::Immediate,
         10,
         {"m20", "m30", "show", "m5", "show", "done"},
         "Increased Increased 30 Decreased 5"},
    };
    GameManager* gm = StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the display exists, so its first value is c.shown and the steps start from a
        // known number.
        gm->Player()->SetCoins(c.shown);
        ShowCoins* display = AddDisplay(c.mode, "Animators/Probe");
        ASSERT_EQ(text->text(), std::to_string(c.shown));
        ASSERT_EQ(TakeTrigger(), "") << "the first value is shown without an effect";
        std::ostringstream trace;
        // Drops empty entries, so a step that fires no trigger leaves no mark, and puts a space
        // before entries other than the first.
        auto log = [&trace](const std::string& entry) {
            if (!entry.empty())
                trace << (trace.tellp() > 0 ? " " : "") << entry;
        };
        for (const std::string& step : c.steps) {
            if (step == "show") {
                display->UpdateDisplay();
                log(text->text());
            } else if (step == "done") {
                display->UpdateCompleted();
            } else {
                // The last argument is 0 in all these messages, yet m4 over a shown 10 must give
                // Decreased, so the direction cannot rest on that argument.
                PlayerCoinsChangedMessage message(gm->Player(), std::stoi(step.substr(1)), 0);
                display->RunMethod(&message);
            }
            // For the queued steps m20, m5, show, done, show, done the trace grows as Increased,
            // 20, Decreased, 5: the second effect starts from the queue, with no further message.
            log(TakeTrigger());
        }
        EXPECT_EQ(trace.str(), c.expected);
        EXPECT_FALSE(display->IsAnimationRunning());
        // Removes the display before the next row, so it does not listen along there.
        Engine::Object::DestroyImmediate(display->gameObject());
    }
}

TEST_F(ShowValueAnimatedMessagingTest, AFormatIsReReadWhenTheLanguageChangesWithoutAnEffect)
{
    GameManager* gm = StartGame();
    GlobalLocalisation::SetLanguage("English");
    gm->Player()->SetCoins(15);
    // The probe controller is there so that a trigger, if the language change fired one, would be
    // caught by the last check.
    AddDisplay(UpdateModeType::Aggregated, "Animators/Probe", "Coins.Format");
    EXPECT_EQ(text->text(), "Coins: 15");

    GlobalLocalisation::SetLanguage("French");
    Step();
    EXPECT_EQ(text->text(), "Pièces : 15");
    EXPECT_EQ(TakeTrigger(), "");
}

TEST_F(ShowValueAnimatedMessagingTest, AMissingKeyIsShownAsTheKeyAndDestructionStopsListening)
{
    GameManager* gm = StartGame();
    ShowCoins* display = AddDisplay(UpdateModeType::Aggregated, "", "No.Such.Key");
    EXPECT_EQ(text->text(), "No.Such.Key") << "the key stands in for its text, and has no {0}";

    // Destroys the component only; the text object stays, so the last check can still read what it
    // shows.
    Engine::Object::DestroyImmediate(display);
    gm->Player()->SetCoins(3);
    GlobalLocalisation::SetLanguage("French");
    Step(); // would reach a destroyed display if any listener were left (caught under asan)
    EXPECT_EQ(text->text(), "No.Such.Key");
}
