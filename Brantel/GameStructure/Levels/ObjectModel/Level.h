#pragma once
// A level of the game.
// Stars won are a bit set (star n is bit n - 1) kept per player with the best time; the targets
// are designer data for the level manager, components and game code.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

namespace Brantel::GameStructure::Levels::ObjectModel {

class Level : public GameItems::ObjectModel::GameItem {
public:
    /// "Level"; writes are ignored.
    std::string IdentifierBase() const override { return "Level"; }
    void SetIdentifierBase(std::string) override {}
    /// "L"; writes are ignored.
    std::string IdentifierBasePrefs() const override { return "L"; }
    void SetIdentifierBasePrefs(std::string) override {}
    /// The configuration's LevelCounterConfiguration.
    const CounterConfigurationList* GetCounterConfiguration() const override;
    /// Some of its counters use fixed preference keys.
    CounterOwnerType CounterOwnerKind() const override { return CounterOwnerType::Level; }

    // Configuration ------------------------------------------------------------------------
    /// Stars the level offers (1 to 32).
    int32_t StarTotalCount = 3;
    float Star1Target = 10;
    float Star2Target = 15;
    float Star3Target = 20;
    float Star4Target = 25;
    /// Seconds allowed; 0 means no limit.
    float TimeTarget = 0;
    /// Score that wins the level when the level manager tests for it.
    int32_t ScoreTarget = 0;
    /// Coins that win the level when the level manager tests for it.
    int32_t CoinTarget = 0;

    // Stars --------------------------------------------------------------------------------
    int32_t StarsWon() const { return m_starsWon; }
    /// Once initialised, a change queues StarsWonMessage(level, new, old).
    void SetStarsWon(int32_t value);
    /// Bit starNumber - 1 of StarsWon; false for numbers outside 1..32.
    bool IsStarWon(int32_t starNumber) const;
    /// Sets or clears star starNumber through SetStarsWon; numbers outside 1..32 are ignored.
    void StarWon(int32_t starNumber, bool isWon);
    /// Won stars among the first StarTotalCount; 0 when StarTotalCount < 1.
    int32_t StarsWonCount() const;

    // Progress and time --------------------------------------------------------------------
    /// The "Progress" counter's amount; 0 (and writes ignored) without it.
    float Progress() const;
    void SetProgress(float value);
    float ProgressBest() const;
    float TimeBest() const { return m_timeBest; }
    void SetTimeBest(float value) { m_timeBest = value; }

    // Game item hooks ----------------------------------------------------------------------
    /// Progress counter, stars ("SW") and best time ("TimeBest").
    void CustomInitialisation() override;
    /// The game item save, then stars and best time.
    void UpdatePlayerPrefs() override;
    void SendScoreChangedMessage(int32_t newScore, int32_t oldScore) override;
    void SendHighScoreChangedMessage(int32_t newHighScore, int32_t oldHighScore) override;
    void SendCoinsChangedMessage(int32_t newCoins, int32_t oldCoins) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int32_t m_starsWon = 0;
    float m_timeBest = 0;
    GameItems::ObjectModel::Counter* m_progressCounter = nullptr;
};

} // namespace Brantel::GameStructure::Levels::ObjectModel
