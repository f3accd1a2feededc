/*
 * Turns changes to a player's name, won flag, lives, health and totals into queued messages, and
 * moves the player's own state between fields and settings. CustomInitialisation finds the two
 * counters and reads the settings; UpdatePlayerPrefs writes the same keys back. Counter changes
 * arrive through two hooks, which queue the player's message and then hand over to GameItem. Name,
 * win, lives and health messages are queued only while IsInitialised holds.
 */
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/Players/Messages/CustomNameChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/GameWonMessage.h"
#include "Brantel/GameStructure/Players/Messages/HealthChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/LivesChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/PlayerCoinsChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/PlayerHighScoreChangedMessage.h"
#include "Brantel/GameStructure/Players/Messages/PlayerScoreChangedMessage.h"
#include "Brantel/Messaging/Messenger.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Players::ObjectModel {

using GameItems::ObjectModel::Counter;

namespace {
// Nothing is built when the bus is gone or no list takes the message.
template <class M, class... Args>
void QueuePlayerMessage(Messaging::Messenger* messenger, Args&&... args)
{
    if (messenger)
        messenger->QueueNew<M>(std::forward<Args>(args)...);
}
} // namespace

const Player::CounterConfigurationList* Player::GetCounterConfiguration() const
{
    const Game::ObjectModel::GameConfiguration* configuration = GameConfiguration();
    // The list stays part of the configuration, so the pointer is good only as long as that object
    // lives.
    return configuration ? &configuration->PlayerCounterConfiguration : nullptr;
}

int32_t Player::Lives() const { return m_livesCounter ? m_livesCounter->IntAmount() : 0; }

void Player::SetLives(int32_t value)
{
    // No message is queued here; LivesChangedMessage comes from CounterIntAmountChanged.
    if (m_livesCounter)
        m_livesCounter->SetIntAmount(value);
}

float Player::Health() const { return m_healthCounter ? m_healthCounter->FloatAmount() : 0; }

void Player::SetHealth(float value)
{
    if (m_healthCounter)
        m_healthCounter->SetFloatAmount(value);
}

void Player::SetCustomName(std::optional<std::string> value)
{
    // The old name is moved out before the new one is stored, so both can be compared and sent.
    // Going from "Ann" to none counts as a change, as does none to an empty string; setting "Ann"
    // twice does not.
    std::optional<std::string> oldValue = std::move(m_customName);
    m_customName = std::move(value);
    if (IsInitialised() && m_customName != oldValue)
        QueuePlayerMessage<Messages::CustomNameChangedMessage>(Messenger(), m_customName, oldValue);
}

void Player::SetIsGameWon(bool value)
{
    const bool oldValue = m_isGameWon;
    m_isGameWon = value;
    // Only the step from false to true is announced, so setting true twice queues one message and
    // clearing the flag queues none.
    if (IsInitialised() && !oldValue && value)
        QueuePlayerMessage<Messages::GameWonMessage>(Messenger());
}

// The custom name and the counters keep their values.
void Player::Reset()
{
    m_maximumWorld = 0;
    m_maximumLevel = 0;
    m_selectedWorld = 0;
    m_selectedLevel = 0;
    SetIsGameWon(false);
}

void Player::CustomInitialisation()
{
    GameItem::CustomInitialisation();
    // Must come before the settings are read, or it would wipe the loaded progress. It is virtual,
    // so a subclass's version runs here too.
    Reset();
    // The counter hooks compare these kept pointers by address, so a counter replaced later would
    // no longer be recognised as lives or health.
    m_livesCounter = GetCounter("Lives");
    m_healthCounter = GetCounter("Health");
    SetIsGameWon(GetSettingBool("IsGameWon", false));
    m_maximumWorld = GetSettingInt("MaximumWorld", 0);
    // The key is "MaxLevel", not "MaximumLevel"; UpdatePlayerPrefs has to use the same spelling or
    // the stored level is not found.
    m_maximumLevel = GetSettingInt("MaxLevel", 0);
    m_selectedWorld = GetSettingInt("SelectedWorld", 0);
    m_selectedLevel = GetSettingInt("SelectedLevel", 0);
    SetCustomName(GetSettingString("CustomName", std::nullopt));
}

void Player::UpdatePlayerPrefs()
{
    // The last arguments match the fallbacks used in CustomInitialisation; keep the two lists in
    // step.
    SetSetting("CustomName", m_customName, std::nullopt);
    SetSetting("IsGameWon", m_isGameWon, false);
    SetSetting("MaximumWorld", m_maximumWorld, 0);
    SetSetting("MaxLevel", m_maximumLevel, 0);
    SetSetting("SelectedWorld", m_selectedWorld, 0);
    SetSetting("SelectedLevel", m_selectedLevel, 0);
    GameItem::UpdatePlayerPrefs();
}

void Player::SendScoreChangedMessage(int32_t newScore, int32_t oldScore)
{
    // There is no IsInitialised check here, so the caller decides when a score change is
    // announced.
    QueuePlayerMessage<Messages::PlayerScoreChangedMessage>(Messenger(), this, newScore, oldScore);
}

void Player::SendHighScoreChangedMessage(int32_t newHighScore, int32_t oldHighScore)
{
    QueuePlayerMessage<Messages::PlayerHighScoreChangedMessage>(Messenger(), this, newHighScore, oldHighScore);
}

void Player::SendCoinsChangedMessage(int32_t newCoins, int32_t oldCoins)
{
    QueuePlayerMessage<Messages::PlayerCoinsChangedMessage>(Messenger(), this, newCoins, oldCoins);
}

void Player::CounterIntAmountChanged(Counter& counter, int32_t oldAmount)
{
    if (IsInitialised()) {
        // Counters are told apart by address, not by name. A health counter going from 3 to 2 in
        // whole numbers is sent as 2.0 and 3.0, because HealthChangedMessage is given floats.
        if (&counter == m_livesCounter)
            QueuePlayerMessage<Messages::LivesChangedMessage>(Messenger(), counter.IntAmount(), oldAmount);
        else if (&counter == m_healthCounter)
            QueuePlayerMessage<Messages::HealthChangedMessage>(Messenger(), static_cast<float>(counter.IntAmount()),
                                                               static_cast<float>(oldAmount));
    }
    // Outside the check, so GameItem hears of every counter, also before initialisation.
    GameItem::CounterIntAmountChanged(counter, oldAmount);
}

void Player::CounterFloatAmountChanged(Counter& counter, float oldAmount)
{
    // Lives has no branch here, since it is announced from whole-number changes only.
    if (IsInitialised() && &counter == m_healthCounter)
        QueuePlayerMessage<Messages::HealthChangedMessage>(Messenger(), counter.FloatAmount(), oldAmount);
    GameItem::CounterFloatAmountChanged(counter, oldAmount);
}

void Player::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<Player, GameItems::ObjectModel::GameItem>("Brantel.GameStructure.Players.ObjectModel.Player");
}

} // namespace Brantel::GameStructure::Players::ObjectModel
