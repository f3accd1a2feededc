/*
 * Plays a level to its end against the real window template and checks what the player sees and
 * what the game state becomes. Each test calls StartLevel, which builds the managers, starts the
 * level and places the window; the test then sets scores, coins or stars on the played level and
 * calls Show, or lets the level manager do so. Assertions read the dialog's children by name and
 * the player, level, clock and time scale behind them. Clock and time scale are reached through
 * static calls, so whatever a test changes there has to be put back.
 */
#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/UI/Dialogs/Components/GameOver.h"
#include "Engine/Animation/Animation.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Analytics/Analytics.h"

#include "DialogsTestSupport.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Game::ObjectModel::CounterConfiguration;
using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using Brantel::GameStructure::Levels::LevelManager;
using Brantel::GameStructure::Levels::ObjectModel::Level;
using Brantel::UI::Dialogs::Components::GameOver;
using Engine::GameObject;

namespace {

using DialogsTesting::DialogInstance;
using DialogsTesting::DialogManager;
using CopyType = GameOver::CopyType;

// A level scene of a game named "Toy" with three levels, a level manager that has started
// level 1, a dialog manager and the framework's game-over window as a designer places it.
class GameOverTest : public DialogsTesting::DialogsTest {
protected:
    // Freezes the clock before the scene loads, so that a level's start and end times differ by
    // exactly what a test advances. StartLevel is left to the tests because many of them configure
    // the window first.
    void SetUp() override
    {
        DialogsTest::SetUp();
        Engine::WallClock::SetFixed(Engine::WallClock::TimePoint{} + std::chrono::hours(24 * 400));
        ASSERT_TRUE(runtime().LoadSceneNow("Toy-Level")) << log().Dump();
    }

    void TearDown() override
    {
        // An empty source takes the place of the fixed time, which would otherwise still be set
        // for tests run after this one.
        Engine::WallClock::SetSource({});
        DialogsTest::TearDown();
    }

    // Builds the managers and the window in the order they depend on each other: game manager,
    // dialog manager, level manager, started level, window. It returns nothing because the ASSERT
    // macros need a void function, so its results go into the fixture's fields. Tests that loop
    // call it again, and it then overwrites those fields with the new objects.
    void StartLevel(const std::function<void(GameOver&)>& configure = {})
    {
        // The game manager's settings are written while the batch is open, so they are in place
        // before the levels are used. Three levels leave one to unlock next and one that has to
        // stay locked.
        runtime().BeginBatch();
        gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gameManager->DisplayChangeCheckDelay = 0;
        gameManager->IdentifierBase = "Toy";
        gameManager->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
        gameManager->LevelUnlockMode = GameManager::UnlockModeType::Completion;
        gameManager->NumberOfAutoCreatedLevels = 3;
        runtime().EndBatch();
        MakeManager();
        // The level manager comes in a second batch because it works on the levels that the game
        // manager has set up by then.
        runtime().BeginBatch();
        levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        runtime().EndBatch();
        levelManager->StartLevel();

        GameObject* window = Engine::Instantiate(Engine::Resources::Load<GameObject>("Dialog/GameOver"));
        ASSERT_NE(window, nullptr) << log().Dump();
        gameOver = window->GetComponent<GameOver>();
        ASSERT_NE(gameOver, nullptr) << log().Dump();
        // The options are changed on the instantiated window but before any Show, which is when
        // they take effect.
        if (configure)
            configure(*gameOver);
        dialog = gameOver->DialogInstance.get();
        ASSERT_NE(dialog, nullptr);
    }

    Level* LevelNumber(int32_t number) const { return gameManager->Levels()->GetItem(number); }
    Level* Played() const { return gameManager->Levels()->Selected(); }

    // Looks for the face inside the star's own child, since the stars share the face names "Won"
    // and "NotWon". A face that isn't found counts as inactive, so an expectation of false also
    // holds when the face is absent.
    static bool FaceActive(const DialogInstance* dialog, const std::string& star, const std::string& face)
    {
        GameObject* child =
            Brantel::GameObjects::GameObjectHelper::GetChildNamedGameObject(Child(dialog, star), face, true);
        return child && child->activeSelf();
    }

    // The named star has to exist and carry an Animation component; the result tells whether that
    // animation is running at this moment.
    static bool Animating(const DialogInstance* dialog, const std::string& star)
    {
        return Child(dialog, star)->GetComponent<Engine::Animation>()->isPlaying();
    }

    // These pointers own nothing. They go stale when their object is destroyed or its scene is
    // replaced, so tests that do either read them no further or assign them again.
    GameManager* gameManager = nullptr;
    LevelManager* levelManager = nullptr;
    GameOver* gameOver = nullptr;
    DialogInstance* dialog = nullptr;
};

// One way for a level to end: the result, when the level's score and coins go to the player, and
// the player's totals expected afterwards.
struct ResultCase {
    bool isWon;
    CopyType score, coins;
    int32_t playerScore, playerCoins;
};

class GameOverResultTest : public GameOverTest, public ::testing::WithParamInterface<ResultCase> {};

// The player starts with score 10 and 5 coins; the level ends with score 40 and 7 coins.
TEST_P(GameOverResultTest, TheResultDecidesWhatThePlayerGetsAndWhatUnlocks)
{
    const ResultCase& c = GetParam();
    // The copy rules are set per case, while the amounts below stay the same, so a differing total
    // can come only from the rule and the result.
    StartLevel([&](GameOver& window) {
        window.UpdatePlayerScore = c.score;
        window.UpdatePlayerCoins = c.coins;
    });
    gameManager->Player()->SetScore(10);
    gameManager->Player()->SetCoins(5);
    Played()->SetScore(40);
    Played()->SetCoins(7);
    // Makes sure that level 2 starts out locked; otherwise the check after a win would pass
    // without anything having been unlocked.
    ASSERT_FALSE(LevelNumber(2)->IsUnlocked());

    gameOver->Show(c.isWon);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(gameManager->Player()->Score(), c.playerScore);
    EXPECT_EQ(gameManager->Player()->Coins(), c.playerCoins);
    EXPECT_EQ(IsActive(dialog, "Lost"), !c.isWon);
    EXPECT_EQ(IsActive(dialog, "Won"), c.isWon);
    // These more specific headings have to stay off even after a win, as one level of three
    // doesn't finish the game.
    for (const char* other : {"GameWon", "WorldWon", "LevelWon"})
        EXPECT_FALSE(IsActive(dialog, other)) << other;
    EXPECT_EQ(LevelNumber(2)->IsUnlocked(), c.isWon) << "a win unlocks the next level by completion";
    EXPECT_FALSE(LevelNumber(3)->IsUnlocked());
    // The window shows the 7 coins of this level, not the player's total, which is 12 when they
    // are copied.
    EXPECT_EQ(TextOf(dialog, "CoinsResult"), "7");
    EXPECT_EQ(TextOf(dialog, "AchievementText"), "You scored 40 points in Level 1!");
}

// A copied amount is added to what the player had: 10 + 40 = 50 for the score and 5 + 7 = 12 for
// the coins. OnWin adds nothing after a loss, Always adds in both cases and None in neither. Score
// and coins use different rules in most rows, so mixing up the two settings would show.
INSTANTIATE_TEST_SUITE_P(Results, GameOverResultTest,
                         ::testing::Values(ResultCase{false, CopyType::OnWin, CopyType::OnWin, 10, 5},
                                           ResultCase{false, CopyType::Always, CopyType::None, 50, 5},
                                           ResultCase{false, CopyType::None, CopyType::Always, 10, 12},
                                           ResultCase{true, CopyType::OnWin, CopyType::Always, 50, 12},
                                           ResultCase{true, CopyType::None, CopyType::OnWin, 10, 12}));

TEST_F(GameOverTest, StarsWonInAnEarlierRunShowWithoutTheirAnimation)
{
    StartLevel();
    // Star 1 came from an earlier run; star 2 is won in this one.
    Played()->SetStarsWon(0b001);
    // Starting the level again makes the stars held at this point the old ones, against which
    // later stars are compared.
    levelManager->StartLevel();
    Played()->SetStarsWon(0b011);
    // The new stars are the bits set now but not at the start: 0b011 without 0b001 leaves 0b010,
    // which is star 2.
    EXPECT_EQ(gameOver->GetNewStarsWon(), 0b010);

    gameOver->Show(true);
    EXPECT_TRUE(IsActive(dialog, "Stars"));
    EXPECT_TRUE(FaceActive(dialog, "Star1", "Won"));
    EXPECT_FALSE(FaceActive(dialog, "Star1", "NotWon"));
    // Star 1 is shown as won straight away; the animation is kept for star 2, which is new.
    EXPECT_FALSE(Animating(dialog, "Star1"));
    EXPECT_TRUE(FaceActive(dialog, "Star2", "Won"));
    EXPECT_TRUE(Animating(dialog, "Star2"));
    EXPECT_TRUE(FaceActive(dialog, "Star3", "NotWon"));
    EXPECT_FALSE(FaceActive(dialog, "Star3", "Won"));
    EXPECT_TRUE(IsActive(dialog, "StarWon"));
    EXPECT_EQ(Played()->StarsWon(), 0b011);
}

TEST_F(GameOverTest, NoNewStarWithoutALevelManagerOrWhenNoneWasWon)
{
    StartLevel();
    Played()->SetStarsWon(0b101);
    // With 0b101 held at the start and nothing added, no bit is new, although stars 1 and 3 still
    // show as won.
    levelManager->StartLevel();
    gameOver->Show(false);
    EXPECT_FALSE(IsActive(dialog, "StarWon"));
    EXPECT_TRUE(FaceActive(dialog, "Star3", "Won"));
    EXPECT_FALSE(Animating(dialog, "Star3"));

    // What was held at the start is known through the level manager, so without one the count of
    // new stars falls back to 0 instead of failing.
    Engine::Object::DestroyImmediate(levelManager->gameObject());
    EXPECT_EQ(gameOver->GetNewStarsWon(), 0);
}

TEST_F(GameOverTest, TheTimeShowsMinutesWithinTheHourAndSeconds)
{
    StartLevel();
    // An elapsed time of 1:05:03 shows as 05.03, because whole hours are dropped rather than
    // turned into 65 minutes.
    Engine::WallClock::Advance(std::chrono::hours(1) + std::chrono::minutes(5) + std::chrono::seconds(3));
    gameOver->Show(false);
    EXPECT_EQ(TextOf(dialog, "TimeResult"), "05.03");

    // The values sit on either side of each carry: 59 to 60 seconds moves into the minutes, and
    // 3599 to 3600 wraps the minutes back to 00.
    const struct {
        int64_t seconds;
        const char* shown;
    } cases[] = {{0, "00.00"}, {59, "00.59"}, {60, "01.00"}, {3599, "59.59"}, {3600, "00.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(GameOver::FormatElapsed(std::chrono::seconds(c.seconds)), c.shown) << c.seconds;
}

TEST_F(GameOverTest, TheScoreLineAddsTheNewHighScoreOnlyWhenTheBestWasBeaten)
{
    // Saved best amounts that follow the best at once would never differ from it; the level's
    // score here keeps the best as loaded until it is written.
    GameConfiguration::Instance()->LevelCounterConfiguration[1].SaveBest = CounterConfiguration::SaveType::None;
    // The levels are created in here, so the changed counter setting has to be in place before
    // this call.
    StartLevel();
    Played()->SetScore(120);
    // The second line of the text depends on this difference, so the test stops here if the setup
    // didn't produce it.
    ASSERT_GT(Played()->HighScore(), Played()->OldHighScore());
    gameOver->Show(true);
    EXPECT_EQ(TextOf(dialog, "ScoreResult"), "Score: 120\nNew high score!");
    // The configuration is a shared instance, so the setting is changed back for whoever uses it
    // next.
    GameConfiguration::Instance()->LevelCounterConfiguration[1].SaveBest = CounterConfiguration::SaveType::Always;
}

TEST_F(GameOverTest, TheScoreLineAloneWhenTheBestStands)
{
    StartLevel();
    Played()->SetScore(120);
    // With the setting left alone the old best moves along with the new one. Even a first score of
    // 120 therefore counts as no record when the window compares the two.
    ASSERT_EQ(Played()->HighScore(), Played()->OldHighScore());
    gameOver->Show(true);
    EXPECT_EQ(TextOf(dialog, "ScoreResult"), "Score: 120");
}

TEST_F(GameOverTest, HiddenSectionsAreLeftOutAndMissingTextsShowTheirKeys)
{
    // A localisation base without any texts makes each lookup miss, and the key itself then
    // appears, built as base, dot and name.
    StartLevel([](GameOver& window) {
        window.ShowStars = false;
        window.ShowTime = false;
        window.ShowCoins = false;
        window.LocalisationBase = "Untranslated";
    });
    Played()->SetScore(3);
    gameOver->Show(false);
    EXPECT_FALSE(IsActive(dialog, "Stars"));
    EXPECT_FALSE(IsActive(dialog, "Time"));
    EXPECT_FALSE(IsActive(dialog, "Coins"));
    EXPECT_TRUE(IsActive(dialog, "Score"));
    EXPECT_EQ(TextOf(dialog, "ScoreResult"), "Untranslated.ScoreResult");
    EXPECT_EQ(TextOf(dialog, "AchievementText"), "Untranslated.Achievement");
}

TEST_F(GameOverTest, TheCoinHintFollowsThePlayersCoins)
{
    StartLevel();
    gameOver->Show(false);
    EXPECT_FALSE(IsActive(dialog, "TargetCoins")) << "levels unlocked by completion only: no hint";

    // Both locked levels get the same price, so the hint doesn't depend on which of them it aims
    // at: 20 - 5 = 15 coins are missing.
    for (int32_t number : {2, 3}) {
        LevelNumber(number)->UnlockWithCoins = true;
        LevelNumber(number)->ValueToUnlock = 20;
    }
    gameManager->Player()->SetCoins(5);
    // The hint is refreshed while the window is open, not just by Show, so frames have to pass
    // before it can be read.
    Step(2);
    EXPECT_TRUE(IsActive(dialog, "TargetCoins"));
    EXPECT_EQ(TextOf(dialog, "TargetCoins"), "Collect 15 more coins to reach the target.");

    // 25 coins exceed the 20 needed, so the text changes instead of showing a negative remainder.
    gameManager->Player()->SetCoins(25);
    Step(2);
    EXPECT_EQ(TextOf(dialog, "TargetCoins"), "Coin target reached!");
}

TEST_F(GameOverTest, TheRatingPromptComesOnlyAtTheConfiguredCount)
{
    // A prompt count of -1 turns the prompt off however often the game was played. With 3 it stays
    // away at 2 plays and comes at 3. One dialog is the game-over window itself, so 2 means that
    // the prompt was added.
    const struct {
        int32_t promptAt, timesPlayed;
        int32_t dialogs;
    } cases[] = {{-1, 0, 1}, {-1, 3, 1}, {3, 2, 1}, {3, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "prompt at " << c.promptAt << ", played " << c.timesPlayed);
        StartLevel([&](GameOver& window) { window.TimesPlayedBeforeRatingPrompt = c.promptAt; });
        // Set after StartLevel, which creates a new game manager in each pass, and before Show,
        // which compares the count.
        gameManager->SetTimesPlayedForRatingPrompt(c.timesPlayed);
        gameOver->Show(true);
        EXPECT_EQ(DialogManager::Instance()->Count(), c.dialogs);
        // Everything StartLevel made is removed at once, so that the next pass counts its own
        // dialogs and not those left from this one.
        Engine::Object::DestroyImmediate(gameOver->gameObject());
        Engine::Object::DestroyImmediate(levelManager->gameObject());
        Engine::Object::DestroyImmediate(DialogManager::Instance()->gameObject());
        Engine::Object::DestroyImmediate(gameManager->gameObject());
        // Find returns one object at a time, so it is repeated until no prompt is left. Immediate
        // destruction is what lets the loop end, as a destroyed prompt is no longer found.
        for (GameObject* prompt = GameObject::Find("GameFeedbackDialog(Clone)"); prompt;
             prompt = GameObject::Find("GameFeedbackDialog(Clone)"))
            Engine::Object::DestroyImmediate(prompt);
    }
}

TEST_F(GameOverTest, TheAnalyticsEventCarriesTheResults)
{
    StartLevel();
    Played()->SetScore(30);
    Played()->SetCoins(4);
    Engine::WallClock::Advance(std::chrono::seconds(75));
    gameOver->Show(true);
    std::istringstream in(Testing::ReadFile(Engine::Analytics::EventFilePath()));
    // The file holds one JSON object per line and may contain earlier events, so the last line
    // with content is the one Show has just written.
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty())
            last = line;
    const nlohmann::json event = nlohmann::json::parse(last);
    EXPECT_EQ(event["event"], "GameOver");
    EXPECT_EQ(event["values"]["score"], 30);
    EXPECT_EQ(event["values"]["Coins"], 4);
    EXPECT_DOUBLE_EQ(event["values"]["time"].get<double>(), 75.0);
    EXPECT_EQ(event["values"]["level"], 1);
}

TEST_F(GameOverTest, ContinueAndRetryPutTheTimeScaleBackAndLoadTheirScenes)
{
    for (const char* button : {"ContinueButton", "RetryButton"}) {
        SCOPED_TRACE(button);
        // Each pass needs a fresh level scene because the button pressed in the previous pass
        // replaced it.
        ASSERT_TRUE(runtime().LoadSceneNow("Toy-Level")) << log().Dump();
        // A scale other than the usual 1 shows that the earlier value is restored rather than a
        // fixed one.
        Engine::Time::SetTimeScale(0.5f);
        StartLevel([](GameOver& window) {
            window.PauseWhenShown = true;
            window.TimeScale = 0;
        });
        gameOver->Show(true);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0);
        Press(dialog, button);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f);
        // The reference is taken while the window still exists and turns false once it is
        // destroyed; the raw pointer couldn't tell. Pressing the button restores the time scale at
        // once, but the scene changes only in the following step.
        const Engine::Ref<GameOver> window(gameOver);
        Step();
        EXPECT_FALSE(window) << "the scene was replaced";
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(),
                  std::string(button) == "ContinueButton" ? "Toy-Menu" : "Toy-Level");
        Engine::Time::SetTimeScale(1);
    }
}

TEST_F(GameOverTest, DestructionPutsBackOnlyATimeScaleItChanged)
{
    // Showing the window changes the scale from 0.5 to 0.25. OnDestroy and Close both bring back
    // 0.5 when the window is destroyed, and None leaves 0.25. In the last case the window was
    // never shown and has nothing to restore, so the 0.8 set meanwhile has to survive.
    const struct {
        GameOver::ResetTimeScaleType reset;
        bool shown;
        float after;
    } cases[] = {{GameOver::ResetTimeScaleType::OnDestroy, true, 0.5f},
                 {GameOver::ResetTimeScaleType::Close, true, 0.5f},
                 {GameOver::ResetTimeScaleType::None, true, 0.25f},
                 {GameOver::ResetTimeScaleType::OnDestroy, false, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "reset " << static_cast<int>(c.reset) << " shown " << c.shown);
        Engine::Time::SetTimeScale(0.5f);
        StartLevel([&](GameOver& window) {
            window.PauseWhenShown = true;
            window.TimeScale = 0.25f;
            window.ResetTimeScale = c.reset;
        });
        if (c.shown)
            gameOver->Show(false);
        else
            Engine::Time::SetTimeScale(0.8f);
        Engine::Object::DestroyImmediate(gameOver->gameObject());
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), c.after);
        Engine::Object::DestroyImmediate(levelManager->gameObject());
        Engine::Object::DestroyImmediate(DialogManager::Instance()->gameObject());
        Engine::Object::DestroyImmediate(gameManager->gameObject());
    }
    Engine::Time::SetTimeScale(1);
}

TEST_F(GameOverTest, TheLevelManagerOpensTheWindowWhenTheLevelEnds)
{
    StartLevel();
    levelManager->GameOver(true, 0.5f);
    // The half-second delay hasn't passed yet, so the level has ended but the window is still
    // hidden.
    EXPECT_FALSE(dialog->IsShown());
    // Enough frames to outlast the delay.
    Step(40);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(IsActive(dialog, "Won"));
    EXPECT_TRUE(LevelNumber(2)->IsUnlocked());
}

TEST_F(GameOverTest, TheFixedLabelsFollowTheLanguage)
{
    // The language is chosen before the window is created and shown, so its labels are filled in
    // French from the start.
    Brantel::Localisation::GlobalLocalisation::Load();
    Brantel::Localisation::GlobalLocalisation::SetLanguage("French");
    StartLevel();
    gameOver->Show(false);
    // The literal is split because a hex escape takes in every hex digit that follows, and the "c"
    // would be read as part of it.
    EXPECT_EQ(TextOf(dialog, "Lost"), "Niveau \xC3\xA9"
                                      "chou\xC3\xA9");
    EXPECT_EQ(TextOf(dialog, "TimeLabel"), "Temps");
    EXPECT_EQ(TextOf(dialog, "RetryButton"), "Rejouer");
    EXPECT_EQ(TextOf(dialog, "ContinueButton"), "Continuer");
}

TEST_F(GameOverTest, AGamesOwnTemplateSetsTheWindowUp)
{
    StartLevel();
    // Removes the standard window first, so that the game's own template is the one game-over
    // window in the scene.
    Engine::Object::DestroyImmediate(gameOver->gameObject());
    gameOver = Engine::Instantiate(Engine::Resources::Load<GameObject>("Dialog/RaceOver"))->GetComponent<GameOver>();
    ASSERT_NE(gameOver, nullptr) << log().Dump();
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
    dialog = gameOver->DialogInstance.get();
    Played()->SetScore(9);
    Played()->SetCoins(3);
    Engine::Time::SetTimeScale(0.5f);

    gameOver->Show(true);
    EXPECT_EQ(gameManager->Player()->Coins(), 3) << "coins OnWin";
    EXPECT_EQ(TextOf(dialog, "Won"), "First place") << "no text for Race.Won: the template's label stays";
    EXPECT_TRUE(IsActive(dialog, "Won"));
    EXPECT_EQ(TextOf(dialog, "CoinsResult"), "3");
    EXPECT_EQ(TextOf(dialog, "ScoreResult"), "Race.ScoreResult");
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0);
    Press(dialog, "ContinueButton");
    // This template differs from the standard window tested above, where the button itself
    // restores the scale. Here it stays at 0 until the step replaces the scene and destroys the
    // window, which brings back 0.5.
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0) << "restored only on destruction";
    Step();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Toy-Menu");
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f);
    Engine::Time::SetTimeScale(1);
}

} // namespace
