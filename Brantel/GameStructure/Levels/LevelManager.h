#pragma once
// Drives one play-through of the selected level in a level scene: starts it (automatically or
// on request), times it in game time, pauses and resumes it, ends it by the configured lose and
// win rules, and opens the game-over window after a delay. Its own state is not persisted; the
// level's and the player's stay in their game items.

#include "Brantel/GameObjects/Components/Singleton.h"
#include "Brantel/GameStructure/Levels/ILevelManagerDialogs.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Engine/Core/Coroutine.h"
#include "Engine/Core/Time.h"

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Levels {

class LevelManager : public GameObjects::Components::Singleton<LevelManager> {
public:
    // Designer settings ------------------------------------------------------------------
    /// Start the level when the component is first enabled.
    bool AutoStart = false;
    /// Seconds between the end of the level and the game-over window when this manager ends it.
    float ShowGameOverDialogDelay = 0;
    bool GameOverWhenLivesIsZero = false;
    bool GameOverWhenHealthIsZero = false;
    bool GameOverWhenTargetTimeReached = false;
    /// Win when all the level's stars are won and some were won in this run.
    bool GameWonWhenAllStarsGot = false;
    bool GameWonWhenTargetScoreReached = false;
    bool GameWonWhenTargetCoinsReached = false;

    // State --------------------------------------------------------------------------------
    /// Wall-clock time the level started; the game-over window shows the time since.
    Engine::WallClock::TimePoint StartTime() const { return m_startTime; }
    /// The level's StarsWon when it started (and at reset).
    int32_t StartStarsWon() const { return m_startStarsWon; }
    /// Game time accumulated while running.
    float SecondsRunning() const { return m_secondsRunning; }
    void SetSecondsRunning(float value) { m_secondsRunning = value; }
    bool IsLevelStarted() const { return m_isLevelStarted; }
    bool IsLevelFinished() const { return m_isLevelFinished; }
    bool IsLevelPaused() const { return m_isLevelPaused; }
    bool IsLevelRunning() const { return m_isLevelStarted && !m_isLevelFinished && !m_isLevelPaused; }
    /// The selected level of the game manager's levels; none without them.
    ObjectModel::Level* Level() const;

    // Operations -----------------------------------------------------------------------------
    /// Clears started and finished (not paused); zeroes the level's coins and score.
    void Reset();
    void StartLevel();
    /// Older name of StartLevel.
    void LevelStarted() { StartLevel(); }
    /// Marks the level finished and counts the play; does not test whether it was running.
    void EndLevel(bool won);
    /// Pauses (once: a second pause keeps the time scale remembered by the first).
    void PauseLevel(bool showPauseDialog, float timeScale);
    void PauseLevel() { PauseLevel(true, 0); }
    void ResumeLevel();
    /// Only while the registered manager's level runs: ends it, then after showDialogDelay
    /// seconds of game time opens the game-over window.
    void GameOver(bool isWon, float showDialogDelay);

    /// The windows to open; none leaves pausing and ending without a window. Kept as a weak
    /// reference to the scene component that implements them.
    static void SetDialogs(ILevelManagerDialogs* dialogs);
    static ILevelManagerDialogs* Dialogs();

    void GameSetup() override;
    void Start() override;
    /// Advances the timer and applies the lose rules, then the win rules.
    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Coroutine ShowGameOverDialogAfter(float delay, bool isWon);

    Engine::WallClock::TimePoint m_startTime{};
    int32_t m_startStarsWon = 0;
    float m_secondsRunning = 0;
    bool m_isLevelStarted = false;
    bool m_isLevelFinished = false;
    bool m_isLevelPaused = false;
    float m_timeScaleBeforePause = 1;
};

} // namespace Brantel::GameStructure::Levels
