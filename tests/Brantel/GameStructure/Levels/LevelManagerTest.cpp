/*
 * Drives a level manager frame by frame and checks when a level starts, pauses, resumes and ends.
 * StartLevelScene builds the game manager first, then subscribes OnMessage, then creates the level
 * manager, so the fixture's list holds the level messages in the order they arrive. A recording
 * dialog component shows which windows were requested. Tests that need stars or coins in place
 * before set-up, or no game manager at all, build their scene by hand.
 */
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Levels/Messages/LevelEndedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelPausedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelResumedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelStartedMessage.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Levels::ILevelManagerDialogs;
using Brantel::GameStructure::Levels::LevelManager;
using namespace Brantel::GameStructure::Levels::Messages;
using Engine::GameObject;

namespace {

// Stands in for the dialog code: records which windows were asked for.
class RecordingDialogs : public Engine::MonoBehaviour, public ILevelManagerDialogs {
public:
    void ShowGameOverDialog(bool isWon) override { shown.push_back(isWon ? "won" : "lost"); }
    void ShowPauseDialog() override { shown.push_back("pause"); }
    // Repeated requests stay in the list, so a window opened twice would show up as an extra
    // entry.
    std::vector<std::string> shown;
};

// Creates no game manager itself, which lets one test run a level manager without any.
class LevelManagerTest : public Testing::EngineTest {
protected:
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Resources::SetRoots({Testing::FixturePath("actions")});
    }

    // A game with 3 levels, and a level manager set up by `configure` before its creation calls.
    LevelManager* StartLevelScene(const std::function<void(LevelManager&)>& configure = {},
                                  const std::function<void(GameManager&)>& prepareLevel = {})
    {
        // The first batch completes the game manager, so its three levels exist before anything
        // below uses them.
        runtime().BeginBatch();
        m_gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        m_gameManager->DisplayChangeCheckDelay = 0;
        m_gameManager->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
        m_gameManager->NumberOfAutoCreatedLevels = 3;
        runtime().EndBatch();
        // Runs between the two batches, when the levels exist but the level manager does not.
        // Targets belong here. Coins and score do not, because the level manager's set-up puts
        // them back to 0.
        if (prepareLevel)
            prepareLevel(*m_gameManager);
        // The listeners are in place before the level manager exists, so its start message cannot
        // be missed.
        m_gameManager->Messenger()->AddListener<LevelEndedMessage>(
            Brantel::Messaging::MessageListenerDelegate(this, &LevelManagerTest::OnMessage));
        m_gameManager->Messenger()->AddListener<LevelStartedMessage>(
            Brantel::Messaging::MessageListenerDelegate(this, &LevelManagerTest::OnMessage));
        m_gameManager->Messenger()->AddListener<LevelPausedMessage>(
            Brantel::Messaging::MessageListenerDelegate(this, &LevelManagerTest::OnMessage));
        m_gameManager->Messenger()->AddListener<LevelResumedMessage>(
            Brantel::Messaging::MessageListenerDelegate(this, &LevelManagerTest::OnMessage));
        runtime().BeginBatch();
        LevelManager* manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        // Set before configure runs, so a test can still switch it off.
        manager->AutoStart = true;
        if (configure)
            configure(*manager);
        runtime().EndBatch();
        return manager;
    }

    // Turns a message into a short text by its dynamic type, with the outcome added for an ended
    // level. Comparing the whole list then checks order, number and outcome together.
    bool OnMessage(Brantel::Messaging::BaseMessage& message)
    {
        if (auto* ended = dynamic_cast<LevelEndedMessage*>(&message))
            messages.push_back(ended->Won() ? "ended won" : "ended lost");
        else if (dynamic_cast<LevelStartedMessage*>(&message))
            messages.push_back("started");
        else if (dynamic_cast<LevelPausedMessage*>(&message))
            messages.push_back("paused");
        else if (dynamic_cast<LevelResumedMessage*>(&message))
            messages.push_back("resumed");
        return true;
    }

    // SetDialogs is static, so this works before a level manager exists. The component gets its
    // own object, which a test can destroy separately.
    RecordingDialogs* InstallDialogs()
    {
        auto* dialogs = GameObject::Create("Dialogs")->AddComponent<RecordingDialogs>();
        LevelManager::SetDialogs(dialogs);
        return dialogs;
    }

    GameManager* gm() { return m_gameManager; }
    std::vector<std::string> messages;

private:
    // Null until StartLevelScene has run. Tests that build their own game manager must use their
    // local pointer, and after RestartRuntime this one is stale until the next StartLevelScene.
    GameManager* m_gameManager = nullptr;
};

} // namespace

TEST_F(LevelManagerTest, SetUpResetsTheLevelAndAutoStartStartsIt)
{
    runtime().BeginBatch();
    GameManager* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
    game->DisplayChangeCheckDelay = 0;
    game->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
    game->NumberOfAutoCreatedLevels = 3;
    runtime().EndBatch();
    // These values are set before the level manager exists, so its set-up finds them: coins and
    // score are cleared, while the stars are remembered as the ones held at the start.
    game->Levels()->Selected()->SetCoins(5);
    game->Levels()->Selected()->SetScore(8);
    game->Levels()->Selected()->SetStarsWon(0b101);

    runtime().BeginBatch();
    LevelManager* manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    runtime().EndBatch();
    EXPECT_EQ(game->Levels()->Selected()->Coins(), 0);
    EXPECT_EQ(game->Levels()->Selected()->Score(), 0);
    EXPECT_EQ(manager->StartStarsWon(), 0b101);
    Step(3);
    EXPECT_FALSE(manager->IsLevelStarted()) << "no AutoStart";

    manager->StartLevel();
    EXPECT_TRUE(manager->IsLevelRunning());
    EXPECT_EQ(manager->StartTime(), ClockStart());
    Step(5);
    // Only the five frames since StartLevel count; the three stepped before it are left out.
    EXPECT_NEAR(manager->SecondsRunning(), 5 * kFrameTime, 1e-5f);
}

TEST_F(LevelManagerTest, LosingAllLivesEndsTheLevelOnce)
{
    RecordingDialogs* dialogs = InstallDialogs();
    LevelManager* manager = StartLevelScene([](LevelManager& m) {
        m.GameOverWhenLivesIsZero = true;
        // Long enough that no window appears in the first 10 frames after the loss, yet over once
        // 60 have passed.
        m.ShowGameOverDialogDelay = 1;
    });
    Step(2);
    EXPECT_EQ(messages, (std::vector<std::string>{"started"}));
    // Read after the start, so the check below measures only what the end of the level adds.
    const int32_t played = gm()->TimesLevelsPlayed();
    gm()->Player()->SetLives(0);
    // Lives stay at 0 for all ten frames, but the level may end and be counted just once.
    Step(10);
    EXPECT_TRUE(manager->IsLevelFinished());
    EXPECT_EQ(messages, (std::vector<std::string>{"started", "ended lost"}));
    EXPECT_EQ(gm()->TimesLevelsPlayed(), played + 1);
    EXPECT_TRUE(dialogs->shown.empty()) << "the window waits for its delay";
    Step(50);
    EXPECT_EQ(dialogs->shown, (std::vector<std::string>{"lost"}));
    Step(100);
    EXPECT_EQ(messages.size(), 2u) << "later frames do nothing";
}

TEST_F(LevelManagerTest, HealthAtOrBelowZeroEndsTheLevel)
{
    struct Case {
        float health;
        bool ends;
    };
    // Zero itself ends the level and so does a negative value, while the smallest remainder above
    // zero keeps it going. No rounding or tolerance is applied.
    for (const Case c : {Case{0.0f, true}, Case{-0.5f, true}, Case{0.0000001f, false}}) {
        // A finished level stays finished, so each case needs a fresh scene.
        RestartRuntime();
        LevelManager* manager = StartLevelScene([](LevelManager& m) { m.GameOverWhenHealthIsZero = true; });
        Step();
        gm()->Player()->SetHealth(c.health);
        Step();
        EXPECT_EQ(manager->IsLevelFinished(), c.ends) << "health " << c.health;
    }
}

TEST_F(LevelManagerTest, WinRules)
{
    // One case switches on one winning rule, then makes one change while the level runs. A score
    // of 10 meets the target of 10, but 9 coins fall one short. Stars 0b111 are complete, whereas
    // 0b011 lacks star 3.
    struct Case {
        const char* name;
        std::function<void(LevelManager&)> configure;
        std::function<void(GameManager&)> play;
        bool won;
    };
    // Targets are set before the first frame: a target of 0 is reached at once.
    const std::vector<Case> cases = {
        {"score target", [](LevelManager& m) { m.GameWonWhenTargetScoreReached = true; },
         [](GameManager& g) { g.Levels()->Selected()->SetScore(10); }, true},
        {"coin target", [](LevelManager& m) { m.GameWonWhenTargetCoinsReached = true; },
         [](GameManager& g) { g.Levels()->Selected()->SetCoins(9); }, false},
        {"all stars in this run", [](LevelManager& m) { m.GameWonWhenAllStarsGot = true; },
         [](GameManager& g) { g.Levels()->Selected()->SetStarsWon(0b111); }, true},
        {"some stars", [](LevelManager& m) { m.GameWonWhenAllStarsGot = true; },
         [](GameManager& g) { g.Levels()->Selected()->SetStarsWon(0b011); }, false},
    };
    for (const Case& c : cases) {
        RestartRuntime();
        // The list belongs to the fixture and not to the runtime, so a restart does not empty it.
        messages.clear();
        LevelManager* manager = StartLevelScene(c.configure, [](GameManager& g) {
            g.Levels()->Selected()->ScoreTarget = 10;
            g.Levels()->Selected()->CoinTarget = 10;
        });
        Step();
        // Shows that the rule is not met by itself, so a win below must come from play.
        EXPECT_FALSE(manager->IsLevelFinished()) << c.name;
        c.play(*gm());
        Step(2);
        EXPECT_EQ(manager->IsLevelFinished(), c.won) << c.name;
        if (c.won) {
            EXPECT_EQ(messages.back(), "ended won") << c.name;
        }
    }
}

TEST_F(LevelManagerTest, StarsAllWonInAnEarlierRunDoNotWin)
{
    runtime().BeginBatch();
    GameManager* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
    game->DisplayChangeCheckDelay = 0;
    game->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
    game->NumberOfAutoCreatedLevels = 3;
    runtime().EndBatch();
    // The stars are complete before the level manager is created, so its set-up sees them as stars
    // held at the start.
    game->Levels()->Selected()->SetStarsWon(0b111);
    runtime().BeginBatch();
    LevelManager* manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    manager->AutoStart = true;
    manager->GameWonWhenAllStarsGot = true;
    runtime().EndBatch();
    Step(3);
    game->Levels()->Selected()->StarWon(2, true); // won again: StarsWon does not change
    Step(3);
    // The set is still 0b111, the same as at set-up, so this run has gained no star and the rule
    // must not fire.
    EXPECT_FALSE(manager->IsLevelFinished());
}

TEST_F(LevelManagerTest, ALossBeatsAWinFoundInTheSameFrame)
{
    LevelManager* manager = StartLevelScene(
        [](LevelManager& m) {
            m.GameOverWhenLivesIsZero = true;
            m.GameWonWhenTargetScoreReached = true;
        },
        [](GameManager& g) { g.Levels()->Selected()->ScoreTarget = 5; });
    Step();
    EXPECT_FALSE(manager->IsLevelFinished());
    // Both changes fall between two frames, so the next check finds the win and the loss together.
    // The score is set first to show that the order of the calls does not decide the outcome.
    gm()->Levels()->Selected()->SetScore(5);
    gm()->Player()->SetLives(0);
    Step(2);
    EXPECT_TRUE(manager->IsLevelFinished());
    EXPECT_EQ(messages, (std::vector<std::string>{"started", "ended lost"}));
}

TEST_F(LevelManagerTest, ZeroTimeTargetEndsTheLevelOnItsFirstRunningFrame)
{
    LevelManager* manager = StartLevelScene([](LevelManager& m) { m.GameOverWhenTargetTimeReached = true; });
    EXPECT_FALSE(manager->IsLevelFinished());
    // Creation and automatic start alone do not end the level; the time check needs a frame.
    Step();
    EXPECT_TRUE(manager->IsLevelFinished());
    // One more frame would bring out a second end message if the check ran again on a finished
    // level.
    Step();
    EXPECT_EQ(messages, (std::vector<std::string>{"started", "ended lost"}));
}

TEST_F(LevelManagerTest, PausingTwiceAndResumingOnceRestoresTheFirstTimeScale)
{
    RecordingDialogs* dialogs = InstallDialogs();
    LevelManager* manager = StartLevelScene();
    Step();
    // A value other than 1 shows that resuming restores the earlier scale and does not simply set
    // the normal one.
    Engine::Time::SetTimeScale(0.5f);
    manager->PauseLevel(true, 0.1f);
    // If this call took effect, it would remember 0.1 as the scale to restore, and resuming would
    // leave the game slowed down.
    manager->PauseLevel();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.1f) << "the second pause changes nothing";
    EXPECT_FALSE(manager->IsLevelRunning());
    // The clock still runs at a tenth of its speed, so a constant value here comes from the pause
    // and not from stopped time.
    const float frozen = manager->SecondsRunning();
    Step(5);
    EXPECT_FLOAT_EQ(manager->SecondsRunning(), frozen) << "no timing while paused";
    manager->ResumeLevel();
    // The level is running again, so this call must neither send another message nor touch the
    // time scale.
    manager->ResumeLevel();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f);
    Step();
    EXPECT_EQ(messages, (std::vector<std::string>{"started", "paused", "resumed"}));
    EXPECT_EQ(dialogs->shown, (std::vector<std::string>{"pause"}));
}

TEST_F(LevelManagerTest, GameOverOnlyWhileRunning)
{
    LevelManager* manager = StartLevelScene();
    Step();
    // False asks for no pause window.
    manager->PauseLevel(false, 0);
    manager->GameOver(true, 2);
    EXPECT_FALSE(manager->IsLevelFinished()) << "paused: nothing";
    manager->ResumeLevel();
    manager->GameOver(true, 0);
    // The level has already ended as won, so this loss is ignored: one end message follows, with
    // the first outcome.
    manager->GameOver(false, 0);
    Step();
    EXPECT_EQ(messages, (std::vector<std::string>{"started", "paused", "resumed", "ended won"}));

    // Starting again without a reset leaves a finished level not running.
    manager->StartLevel();
    EXPECT_FALSE(manager->IsLevelRunning());
}

TEST_F(LevelManagerTest, WithoutDialogsOrGameManagerNothingBreaks)
{
    runtime().BeginBatch();
    LevelManager* manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    manager->AutoStart = true;
    // Both rules need a target from the level, and there is none, so the frames below run these
    // checks with a null level.
    manager->GameOverWhenTargetTimeReached = true;
    manager->GameWonWhenTargetScoreReached = true;
    runtime().EndBatch();
    EXPECT_EQ(manager->Level(), nullptr);
    Step(2);
    manager->PauseLevel();
    manager->ResumeLevel();
    manager->GameOver(true, 0.1f);
    // Outlasts the 0.1 delay, so the moment for the game over window passes with no dialog
    // component installed.
    Step(20);
    EXPECT_TRUE(manager->IsLevelFinished());

    // A dialog component that has gone reads as none.
    RecordingDialogs* dialogs = InstallDialogs();
    Engine::Object::DestroyImmediate(dialogs->gameObject());
    EXPECT_EQ(LevelManager::Dialogs(), nullptr);
}
