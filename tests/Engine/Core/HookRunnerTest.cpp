/*
 * Checks the frame rules for types that supply their own frame runners, whose hooks are called
 * directly. Actors change the group from inside Update, and the recorded sequence shows who is
 * still called in that frame. A subclass that merely inherits its base's runners must still reach
 * its own overrides.
 */
#include "CallLog.h"

#include "Engine/Core/HookRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

/// Walked with its hooks called directly; runs what the test asks for from inside Update.
class DirectActor : public MonoBehaviour {
public:
    // Lets a test disable, enable, create or throw in the middle of the Update walk; empty means
    // that Update just records.
    std::function<void(DirectActor*)> onUpdate;
    void OnEnable() override { CoreTests::Record(this, "OnEnable"); }
    void OnDisable() override { CoreTests::Record(this, "OnDisable"); }
    void FixedUpdate() override { CoreTests::Record(this, "FixedUpdate"); }
    void Update() override
    {
        CoreTests::Record(this, "Update");
        if (onUpdate) {
            // Runs a copy because the action may clear onUpdate, which would destroy the function
            // object while it executes.
            const auto action = onUpdate;
            action(this);
        }
    }
    void LateUpdate() override { CoreTests::Record(this, "LateUpdate"); }
    const FrameRunners* frameRunners() const override { return &FrameRunnersOf<DirectActor>; }
};

class DirectBase : public MonoBehaviour {
public:
    void Update() override { CoreTests::Record(this, "Update"); }
    const FrameRunners* frameRunners() const override { return &FrameRunnersOf<DirectBase>; }
};
/// Inherits the base's runners, which must not be used for it.
class DirectDerived : public DirectBase {
public:
    void Update() override { CoreTests::Record(this, "DerivedUpdate"); }
};

using HookRunnerTest = CoreTests::CallLogTest;

// In the second frame, A disables B before its turn, so B gets no Update, while C is enabled ahead
// of its turn and does. The new N is enabled at once but gets its first frame hooks in the next
// frame. D's exception is logged and does not cost D its LateUpdate.
TEST_F(HookRunnerTest, DirectlyWalkedTypeKeepsTheRulesOfTheFrame)
{
    auto* a = Make<DirectActor>("A");
    auto* b = Make<DirectActor>("B");
    auto* c = Make<DirectActor>("C");
    auto* d = Make<DirectActor>("D");
    Step();
    c->SetEnabled(false);
    Take();
    a->onUpdate = [b, c](DirectActor* self) {
        // Makes the action a one-off, so the third frame runs without further changes.
        self->onUpdate = nullptr;
        b->SetEnabled(false);
        c->SetEnabled(true);
        Make<DirectActor>("N"); // joins the group being walked
    };
    d->onUpdate = [](DirectActor*) { throw std::runtime_error("boom"); };
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("FixedUpdate:A", "FixedUpdate:B", "FixedUpdate:D", "Update:A", "OnDisable:B", "OnEnable:C",
                            "OnEnable:N", "Update:C", "Update:D", "LateUpdate:A", "LateUpdate:C", "LateUpdate:D"));
    EXPECT_EQ(log().CountContaining(LogType::Exception, "boom"), 1) << log().Dump();
    d->onUpdate = nullptr;
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("FixedUpdate:A", "FixedUpdate:C", "FixedUpdate:D", "FixedUpdate:N", "Update:A", "Update:C",
                            "Update:D", "Update:N", "LateUpdate:A", "LateUpdate:C", "LateUpdate:D", "LateUpdate:N"));
}

// Runners made for DirectBase would record "Update:Derived"; the expected entry shows that the
// override was called.
TEST_F(HookRunnerTest, SubclassOfADirectlyWalkedTypeIsCalledThroughItsOwnOverride)
{
    Make<DirectDerived>("Derived");
    Make<DirectBase>("Base");
    Step();
    EXPECT_THAT(Take(), ElementsAre("DerivedUpdate:Derived", "Update:Base"));
}

} // namespace
