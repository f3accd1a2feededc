/*
 * Checks a display that polls its value instead of being sent messages. The test changes
 * PolledNumber's value field, a Step lets the display fetch it through GetLatestValue, and the
 * table test then plays the animation's part by calling UpdateDisplay and UpdateCompleted. The
 * expected strings join the triggers and the written numbers in the order they occurred.
 */
#include "Brantel/UI/Other/Components/AbstractClasses/ShowValueAnimated.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Assets/Resources.h"
#include "support/DisplayTest.h"

#include <sstream>
#include <string>
#include <vector>

using Brantel::UI::Other::Components::AbstractClasses::ShowValueAnimated;
using Brantel::UI::Other::Components::AbstractClasses::UpdateModeType;
using Engine::GameObject;

namespace {

// Starts at 10, the number the tests expect at first. Polling keeps no history, so a value set and
// replaced between two frames cannot be seen.
class PolledNumber : public ShowValueAnimated<int32_t> {
public:
    int32_t GetLatestValue() override { return value; }
    int32_t value = 10;
};

class ShowValueAnimatedTest : public Testing::DisplayTest {
protected:
    PolledNumber* AddDisplay(UpdateModeType mode, bool withAnimator)
    {
        return AddTextDisplay<PolledNumber>([mode](PolledNumber& display) { display.UpdateMode = mode; },
                                            withAnimator ? "Animators/Probe" : "");
    }
};

} // namespace

TEST_F(ShowValueAnimatedTest, WithoutAnimatorTheLatestValueIsShownEachFrame)
{
    PolledNumber* display = AddDisplay(UpdateModeType::Aggregated, false);
    EXPECT_EQ(text->text(), "10");
    display->value = 12;
    Step();
    EXPECT_EQ(text->text(), "12");
    EXPECT_FALSE(display->IsAnimationRunning());
}

// "vN" sets the polled value and runs a frame, "show" and "done" are the effect's calls; each
// trigger and each text written by "show" is logged.
TEST_F(ShowValueAnimatedTest, UpdateModesDecideWhichValuesGetAnEffect)
{
    struct Case {
        const char* name;
        UpdateModeType mode;
        std::vector<std::string> steps;
        std::string expected;
    };
    // In the first row 30 and 40 arrive while the effect for 20 runs: show still writes 20, the
    // value that effect began with, and 40 follows while 30 is skipped. In the last row the
    // repeated v20 starts nothing, though the text still reads 10 then.
    const std::vector<Case> cases = {
        {"aggregated waits for the effect, then takes the latest",
         UpdateModeType::Aggregated,
         {"v20", "v30", "v40", "show", "done", "v40", "show", "done"},
         "Increased 20 Increased 40"},
        {"queued shows each distinct value in turn",
         UpdateModeType::Queued,
         {"v20", "v30", "show", "done", "v30", "show", "done", "v30"},
         "Increased 20 Increased 30"},
        {"immediate restarts the effect for each new value",
         UpdateModeType::Immediate,
         {"v20", "v20", "v5", "show", "done"},
         "Increased Decreased 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolledNumber* display = AddDisplay(c.mode, true);
        ASSERT_EQ(text->text(), "10");
        ASSERT_EQ(TakeTrigger(), "");
        std::ostringstream trace;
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
                display->value = std::stoi(step.substr(1));
                Step();
            }
            log(TakeTrigger());
        }
        EXPECT_EQ(trace.str(), c.expected);
        Engine::Object::DestroyImmediate(display->gameObject());
        // Clears the fixture's pointer once the display is destroyed, so the next row starts
        // without a stale animator.
        animator = nullptr;
    }
}
