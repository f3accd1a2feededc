/*
 * Runs a level from start to end. StartLevel begins the clock, Update adds up the time and tests
 * the losing and winning conditions, and GameOver ends the level and opens the end window after a
 * delay. Each change of state also queues a message for the rest of the game. Reset clears the
 * started and finished flags; StartLevel does not clear the finished one, so a replay on the same
 * instance needs Reset first.
 */
#include "Brantel/GameStructure/Levels/LevelManager.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/Messages/LevelEndedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelPausedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelResumedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelStartedMessage.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <memory>

namespace Brantel::GameStructure::Levels {

namespace {
// The slot is created on first use, so it does not depend on the order in which static objects are
// set up.
Engine::Ref<ILevelManagerDialogs>& DialogsSlot()
{
    static Engine::ProcessState<Engine::Ref<ILevelManagerDialogs>> slot;
    return *slot;
}
} // namespace

// Looks up the selection on every call, so it follows a change of level even in mid-play. Null
// without a game manager, levels or a selection.
ObjectModel::Level* LevelManager::Level() const
{
    GameManager* gameManager = GameManager::Instance();
    ObjectModel::LevelGameItemManager* levels = gameManager ? gameManager->Levels() : nullptr;
    return levels ? levels->Selected() : nullptr;
}

void LevelManager::GameSetup()
{
    Singleton::GameSetup();
    Reset();
}

void LevelManager::Start()
{
    // An instance that is not the registered one must not start the level too.
    if (AutoStart && IsRegistered())
        StartLevel();
}

// Prepares the selected level for a new run: coins and score go back to 0, while stars already won
// stay. The running time is zeroed in StartLevel.
void LevelManager::Reset()
{
    m_isLevelStarted = false;
    m_isLevelFinished = false;
    if (ObjectModel::Level* level = Level()) {
        level->SetCoins(0);
        level->SetScore(0);
        m_startStarsWon = level->StarsWon();
    }
}

void LevelManager::StartLevel()
{
    m_startTime = Engine::WallClock::Now();
    ObjectModel::Level* level = Level();
    // Taken again because stars may have changed since Reset; Update compares against it to see
    // whether this run won a star.
    if (level)
        m_startStarsWon = level->StarsWon();
    m_isLevelStarted = true;
    m_secondsRunning = 0;
    GameManager::SafeQueueMessage(std::make_unique<Messages::LevelStartedMessage>(level));
}

// Has no guard of its own: every call adds to both play counts and queues another message.
// GameOver makes the check before calling it.
void LevelManager::EndLevel(bool won)
{
    m_isLevelFinished = true;
    if (GameManager* gameManager = GameManager::Instance()) {
        gameManager->SetTimesLevelsPlayed(gameManager->TimesLevelsPlayed() + 1);
        gameManager->SetTimesPlayedForRatingPrompt(gameManager->TimesPlayedForRatingPrompt() + 1);
    }
    GameManager::SafeQueueMessage(std::make_unique<Messages::LevelEndedMessage>(Level(), won));
}

void LevelManager::PauseLevel(bool showPauseDialog, float timeScale)
{
    // A second pause would save the paused time scale as the one to restore. If 1 was saved and
    // the pause set 0, pausing again would save 0 and resuming would leave time stopped.
    if (m_isLevelPaused)
        return;
    m_isLevelPaused = true;
    // Has to be read before the next line overwrites it.
    m_timeScaleBeforePause = Engine::Time::timeScale();
    Engine::Time::SetTimeScale(timeScale);
    GameManager::SafeQueueMessage(std::make_unique<Messages::LevelPausedMessage>(Level()));
    if (showPauseDialog)
        if (ILevelManagerDialogs* dialogs = Dialogs())
            dialogs->ShowPauseDialog();
}

void LevelManager::ResumeLevel()
{
    // Without a pause there is no freshly saved time scale to put back.
    if (!m_isLevelPaused)
        return;
    m_isLevelPaused = false;
    Engine::Time::SetTimeScale(m_timeScaleBeforePause);
    GameManager::SafeQueueMessage(std::make_unique<Messages::LevelResumedMessage>(Level()));
}

void LevelManager::GameOver(bool isWon, float showDialogDelay)
{
    LevelManager* instance = Instance();
    // Once the level has ended, further calls do nothing, so the first result stands.
    if (!instance || !instance->IsLevelRunning())
        return;
    // Ending comes before the wait, so the conditions in Update cannot end the level again during
    // the delay.
    instance->EndLevel(isWon);
    instance->StartCoroutine(instance->ShowGameOverDialogAfter(showDialogDelay, isWon));
}

// The parameters are passed by value, so they remain valid after the caller has returned.
Engine::Coroutine LevelManager::ShowGameOverDialogAfter(float delay, bool isWon)
{
    co_await Engine::WaitForSeconds(delay);
    // Fetched after the wait, so dialogs set or replaced during the delay are the ones used.
    if (ILevelManagerDialogs* dialogs = Dialogs())
        dialogs->ShowGameOverDialog(isWon);
}

void LevelManager::Update()
{
    if (!IsLevelRunning())
        return;
    m_secondsRunning += Engine::Time::deltaTime();

    GameManager* gameManager = GameManager::Instance();
    // May be null; the lives and health tests are then skipped, while the time test needs just the
    // level.
    const Players::ObjectModel::Player* player = gameManager ? gameManager->Player() : nullptr;
    ObjectModel::Level* level = Level();

    // Lose first: GameOver ends the level, so a win found in the same frame does nothing.
    if (GameOverWhenLivesIsZero && player && player->Lives() == 0)
        GameOver(false, ShowGameOverDialogDelay);
    else if (GameOverWhenHealthIsZero && player &&
             (Engine::Mathf::Approximately(player->Health(), 0) || player->Health() < 0))
        GameOver(false, ShowGameOverDialogDelay);
    else if (GameOverWhenTargetTimeReached && level && m_secondsRunning >= level->TimeTarget)
        GameOver(false, ShowGameOverDialogDelay);

    // The winning conditions all read the level, so there is nothing more to test without one.
    if (!level)
        return;
    // Having all stars is not enough, they must also differ from those at the start. With three
    // stars, starting at bits 7 never wins this way, while going from 3 to 7 does; otherwise a
    // replay of a completed level would be won at once.
    if (GameWonWhenAllStarsGot && level->StarsWonCount() == level->StarTotalCount &&
        level->StarsWon() != m_startStarsWon)
        GameOver(true, ShowGameOverDialogDelay);
    else if (GameWonWhenTargetScoreReached && level->Score() >= level->ScoreTarget)
        GameOver(true, ShowGameOverDialogDelay);
    else if (GameWonWhenTargetCoinsReached && level->Coins() >= level->CoinTarget)
        GameOver(true, ShowGameOverDialogDelay);
}

// Stored in the shared slot and not in the instance, so the dialogs set last apply whichever
// LevelManager asks.
void LevelManager::SetDialogs(ILevelManagerDialogs* dialogs) { DialogsSlot() = dialogs; }

ILevelManagerDialogs* LevelManager::Dialogs() { return DialogsSlot().get(); }

void LevelManager::RegisterType(Engine::TypeRegistry& registry)
{
    // PauseLevel is overloaded, so the cast below picks the form without parameters.
    registry.Class<LevelManager, Engine::MonoBehaviour>("Brantel.GameStructure.Levels.LevelManager")
        .Field("AutoStart", &LevelManager::AutoStart)
        .Field("ShowGameOverDialogDelay", &LevelManager::ShowGameOverDialogDelay)
        .Field("GameOverWhenLivesIsZero", &LevelManager::GameOverWhenLivesIsZero)
        .Field("GameOverWhenHealthIsZero", &LevelManager::GameOverWhenHealthIsZero)
        .Field("GameOverWhenTargetTimeReached", &LevelManager::GameOverWhenTargetTimeReached)
        .Field("GameWonWhenAllStarsGot", &LevelManager::GameWonWhenAllStarsGot)
        .Field("GameWonWhenTargetScoreReached", &LevelManager::GameWonWhenTargetScoreReached)
        .Field("GameWonWhenTargetCoinsReached", &LevelManager::GameWonWhenTargetCoinsReached)
        .Method("StartLevel", &LevelManager::StartLevel)
        .Method("PauseLevel", static_cast<void (LevelManager::*)()>(&LevelManager::PauseLevel))
        .Method("ResumeLevel", &LevelManager::ResumeLevel);
}

} // namespace Brantel::GameStructure::Levels
