#pragma once
// One person playing on this device; the root of every other item's per-player keys.
// Besides the running totals in its counters it keeps a chosen name, whether the game is won and
// four progress numbers that only game code and components use.

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

namespace Brantel::GameStructure::Players::ObjectModel {

class Player : public GameItems::ObjectModel::GameItem {
public:
    /// "Player"; writes are ignored.
    std::string IdentifierBase() const override { return "Player"; }
    void SetIdentifierBase(std::string) override {}
    /// "P"; writes are ignored.
    std::string IdentifierBasePrefs() const override { return "P"; }
    void SetIdentifierBasePrefs(std::string) override {}
    /// The configuration's PlayerCounterConfiguration.
    const CounterConfigurationList* GetCounterConfiguration() const override;
    /// Some of its counters use fixed preference keys.
    CounterOwnerType CounterOwnerKind() const override { return CounterOwnerType::Player; }

    // Lives and health (through the "Lives" and "Health" counters; 0 and ignored without them) -
    int32_t Lives() const;
    void SetLives(int32_t value);
    float Health() const;
    void SetHealth(float value);

    // Player state -------------------------------------------------------------------------
    const std::optional<std::string>& CustomName() const { return m_customName; }
    /// Once initialised, a different name queues CustomNameChangedMessage(new, old).
    void SetCustomName(std::optional<std::string> value);
    bool IsGameWon() const { return m_isGameWon; }
    /// Once initialised, a change from false to true queues GameWonMessage.
    void SetIsGameWon(bool value);
    int32_t MaximumWorld() const { return m_maximumWorld; }
    void SetMaximumWorld(int32_t value) { m_maximumWorld = value; }
    int32_t MaximumLevel() const { return m_maximumLevel; }
    void SetMaximumLevel(int32_t value) { m_maximumLevel = value; }
    int32_t SelectedWorld() const { return m_selectedWorld; }
    void SetSelectedWorld(int32_t value) { m_selectedWorld = value; }
    int32_t SelectedLevel() const { return m_selectedLevel; }
    void SetSelectedLevel(int32_t value) { m_selectedLevel = value; }
    /// Progress numbers back to 0 and the game no longer won.
    virtual void Reset();

    // Game item hooks ----------------------------------------------------------------------
    /// Reset, then lives and health counters and the stored player settings.
    void CustomInitialisation() override;
    /// The player settings, then the game item save.
    void UpdatePlayerPrefs() override;
    void SendScoreChangedMessage(int32_t newScore, int32_t oldScore) override;
    void SendHighScoreChangedMessage(int32_t newHighScore, int32_t oldHighScore) override;
    void SendCoinsChangedMessage(int32_t newCoins, int32_t oldCoins) override;
    /// LivesChangedMessage or HealthChangedMessage first, then the game item messages.
    void CounterIntAmountChanged(GameItems::ObjectModel::Counter& counter, int32_t oldAmount) override;
    /// HealthChangedMessage first for the health counter, then the game item message.
    void CounterFloatAmountChanged(GameItems::ObjectModel::Counter& counter, float oldAmount) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::optional<std::string> m_customName;
    bool m_isGameWon = false;
    int32_t m_maximumWorld = 0;
    int32_t m_maximumLevel = 0;
    int32_t m_selectedWorld = 0;
    int32_t m_selectedLevel = 0;
    GameItems::ObjectModel::Counter* m_livesCounter = nullptr;
    GameItems::ObjectModel::Counter* m_healthCounter = nullptr;
};

} // namespace Brantel::GameStructure::Players::ObjectModel
