/*
 * Checks the timers that load a named scene once a fixed amount of game time has passed. The
 * fixture swaps the runtime's scene loader for one that records the requested name, so no scene
 * file is read and a test can tell in which frame the request came. Each timing test builds a
 * timer object in code, steps frames of a chosen length and compares the record just before and
 * just after the limit.
 */
#include "App/TimerChangeScene.h"

#include "AppTest.h"

#include <memory>

using namespace Engine;

namespace {

class TimerChangeSceneTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Returning true reports the load as done, so the active scene takes the requested name
        // although nothing is put into it.
        runtime().SetSceneLoader([this](const std::string& name, Scene&) {
            loads.push_back(name);
            return true;
        });
    }
    std::vector<std::string> loads;
};

template <class Timer>
GameObject* AddTimer(const std::string& scene)
{
    GameObject* go = GameObject::Create("Timer");
    go->AddComponent<Timer>()->sceneName = scene;
    return go;
}

TEST_F(TimerChangeSceneTest, EachTimerLoadsItsSceneInTheFrameItsLimitIsReached)
{
    struct Case {
        const char* name;
        float limit;
        GameObject* (*make)(const std::string&);
    };
    const std::vector<Case> cases = {
        {"TimerChangeScene2F", 2, &AddTimer<TimerChangeScene2F>},
        {"TimerChangeScene3F", 3, &AddTimer<TimerChangeScene3F>},
        {"TimerChangeScene4F", 4, &AddTimer<TimerChangeScene4F>},
        {"TimerChangeScene5F", 5, &AddTimer<TimerChangeScene5F>},
        {"TimerChangeScene6F", 6, &AddTimer<TimerChangeScene6F>},
        {"TimerChangeScene8F", 8, &AddTimer<TimerChangeScene8F>},
        {"TimerChangeScene10F", 10, &AddTimer<TimerChangeScene10F>},
    };
    constexpr float kDt = 0.25f; // exact in binary, so the sum reaches the limit exactly
    for (const Case& c : cases) {
        // The case before this one ended in the scene "Next" with one recorded load, so both are
        // reset here. Otherwise the checks before the limit would see the old values.
        runtime().ResetActiveScene("Start");
        loads.clear();
        GameObject* timer = c.make("Next");
        EXPECT_FLOAT_EQ(timer->GetComponent<TimerChangeSceneBase>()->TimeLimit(), c.limit) << c.name;
        // For the 2 s limit this is 2 / 0.25 = 8 frames: seven bring the timer to 1.75 s with no
        // load, and the eighth reaches 2 s.
        const int framesToLimit = static_cast<int>(c.limit / kDt);
        Step(framesToLimit - 1, kDt);
        EXPECT_TRUE(loads.empty()) << c.name << " loaded before its time";
        EXPECT_EQ(runtime().activeScene().name(), "Start") << c.name;
        Step(1, kDt);
        EXPECT_EQ(loads, std::vector<std::string>{"Next"}) << c.name;
        EXPECT_EQ(runtime().activeScene().name(), "Next") << c.name;
    }
}

TEST_F(TimerChangeSceneTest, CountsFromItsFirstUpdateInScaledTime)
{
    Step(10, 0.5f); // time before the timer exists does not count
    GameObject* timer = AddTimer<TimerChangeScene3F>("Next");
    auto* component = timer->GetComponent<TimerChangeSceneBase>();
    EXPECT_FLOAT_EQ(component->timer, 0);
    runtime().SetTimeScale(0.5f);
    Step(11, 0.5f); // 11 * 0.25 s of game time = 2.75 s
    EXPECT_FLOAT_EQ(component->timer, 2.75f);
    EXPECT_TRUE(loads.empty());
    // The twelfth frame brings the timer to 12 * 0.25 = 3 s, which is the limit.
    Step(1, 0.5f);
    EXPECT_EQ(loads, std::vector<std::string>{"Next"});
}

TEST_F(TimerChangeSceneTest, SceneFilesNameEveryTimerClass)
{
    for (const char* name : {"TimerChangeScene2F", "TimerChangeScene3F", "TimerChangeScene4F", "TimerChangeScene5F",
                             "TimerChangeScene6F", "TimerChangeScene8F", "TimerChangeScene10F"}) {
        // Made from the bare class name, with no game object around it, so the unique_ptr owns it
        // and frees it at the end of the round.
        std::unique_ptr<Object> made = TypeRegistry::Current().Create(name);
        ASSERT_NE(dynamic_cast<TimerChangeSceneBase*>(made.get()), nullptr) << name;
        ASSERT_NE(TypeRegistry::Current().Find(name)->FindField("sceneName"), nullptr) << name;
    }
}

} // namespace
