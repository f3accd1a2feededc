#include "Brantel/FrameworkResources.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Brantel/UI/Other/Components/TimeRemaining.h"
#include "Engine/UI/Text.h"
#include "support/BrantelTest.h"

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
        StartGame();
        runtime().BeginBatch();
        levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        runtime().EndBatch();
    }

    TimeRemaining* Make(TimeRemaining::CounterModeType mode, int32_t limit, const std::string& key = "")
    {
        runtime().BeginBatch();
        GameObject* go = GameObject::Create("Time");
        text = go->AddComponent<Engine::Text>();
        auto* time = go->AddComponent<TimeRemaining>();
        time->CounterMode = mode;
        time->Limit = limit;
        time->LocalisationKey = key;
        runtime().EndBatch();
        return time;
    }

    std::string ShownAt(float seconds)
    {
        levelManager->SetSecondsRunning(seconds);
        Step();
        return text->text();
    }

    LevelManager* levelManager = nullptr;
    Engine::Text* text = nullptr;
};

TEST_F(TimeRemainingTest, CountsDownToZeroAndUpToTheLimit)
{
    Make(TimeRemaining::CounterModeType::Down, 60);
    const std::pair<float, const char*> down[] = {{0, "60"},    {0.99f, "60"}, {1, "59"}, {58.5f, "2"},
                                                  {59.2f, "1"}, {60, "0"},     {75, "0"}};
    for (const auto& [seconds, shown] : down)
        EXPECT_EQ(ShownAt(seconds), shown) << seconds;

    Make(TimeRemaining::CounterModeType::Up, 60);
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

} // namespace
