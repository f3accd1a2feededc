/*
 * Keeps a level's won stars as bits of one integer, along with its best time and progress, and
 * turns changes of stars, score and coins into queued messages. StarWon edits one bit and hands
 * the result to SetStarsWon, which announces real changes. CustomInitialisation loads stars and
 * best time and finds the counter behind the progress accessors; UpdatePlayerPrefs writes stars
 * and best time back under the same keys.
 */
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/Levels/Messages/LevelCoinsChangedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelHighScoreChangedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelScoreChangedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/StarsWonMessage.h"
#include "Brantel/Messaging/Messenger.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <bit>

namespace Brantel::GameStructure::Levels::ObjectModel {

const Level::CounterConfigurationList* Level::GetCounterConfiguration() const
{
    const Game::ObjectModel::GameConfiguration* configuration = GameConfiguration();
    return configuration ? &configuration->LevelCounterConfiguration : nullptr;
}

void Level::SetStarsWon(int32_t value)
{
    const int32_t oldValue = m_starsWon;
    m_starsWon = value;
    // The new value is already stored here, so it holds even when no message goes out. Setting an
    // equal value stays silent.
    if (oldValue != value && IsInitialised() && Messenger())
        Messenger()->QueueMessage(std::make_unique<Messages::StarsWonMessage>(this, value, oldValue));
}

bool Level::IsStarWon(int32_t starNumber) const
{
    if (starNumber < 1 || starNumber > 32)
        return false;
    // The shift is done unsigned because star 32 is the sign bit. With StarsWon 5 (binary 101),
    // stars 1 and 3 are won and star 2 is not.
    return (static_cast<uint32_t>(m_starsWon) >> (starNumber - 1)) & 1u;
}

void Level::StarWon(int32_t starNumber, bool isWon)
{
    if (starNumber < 1 || starNumber > 32)
        return;
    const uint32_t bit = 1u << (starNumber - 1);
    const uint32_t bits = static_cast<uint32_t>(m_starsWon);
    // Winning star 2 on top of 5 gives 7; clearing star 1 from 7 gives 6. Repeating either changes
    // nothing, so SetStarsWon sends no message.
    SetStarsWon(static_cast<int32_t>(isWon ? bits | bit : bits & ~bit));
}

int32_t Level::StarsWonCount() const
{
    if (StarTotalCount < 1)
        return 0;
    // Bits above the offered stars are masked out: with 3 stars the mask is 7, so StarsWon 13
    // (binary 1101) counts 2. Shifting a 32-bit value by 32 is undefined, hence the separate full
    // mask.
    const uint32_t mask = StarTotalCount >= 32 ? ~0u : (1u << StarTotalCount) - 1u;
    return std::popcount(static_cast<uint32_t>(m_starsWon) & mask);
}

float Level::Progress() const { return m_progressCounter ? m_progressCounter->FloatAmount() : 0; }

void Level::SetProgress(float value)
{
    if (m_progressCounter)
        m_progressCounter->SetFloatAmount(value);
}

float Level::ProgressBest() const { return m_progressCounter ? m_progressCounter->FloatAmountBest() : 0; }

void Level::CustomInitialisation()
{
    GameItem::CustomInitialisation();
    // Until this lookup has run the pointer is null, and progress reads 0 and ignores writes.
    m_progressCounter = GetCounter("Progress");
    // Assigned directly rather than through SetStarsWon, so loading saved stars is not announced
    // as a change.
    m_starsWon = GetSettingInt("SW", 0);
    m_timeBest = GetSettingFloat("TimeBest", 0);
}

void Level::UpdatePlayerPrefs()
{
    GameItem::UpdatePlayerPrefs();
    // Key and default must match those read in CustomInitialisation.
    SetSetting("SW", m_starsWon, 0);
    SetSettingFloat("TimeBest", m_timeBest, 0);
}

void Level::SendScoreChangedMessage(int32_t newScore, int32_t oldScore)
{
    if (Messenger())
        Messenger()->QueueMessage(std::make_unique<Messages::LevelScoreChangedMessage>(this, newScore, oldScore));
}

void Level::SendHighScoreChangedMessage(int32_t newHighScore, int32_t oldHighScore)
{
    if (Messenger())
        Messenger()->QueueMessage(
            std::make_unique<Messages::LevelHighScoreChangedMessage>(this, newHighScore, oldHighScore));
}

void Level::SendCoinsChangedMessage(int32_t newCoins, int32_t oldCoins)
{
    if (Messenger())
        Messenger()->QueueMessage(std::make_unique<Messages::LevelCoinsChangedMessage>(this, newCoins, oldCoins));
}

void Level::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<Level, GameItems::ObjectModel::GameItem>("Brantel.GameStructure.Levels.ObjectModel.Level")
        .Field("StarTotalCount", &Level::StarTotalCount)
        .Field("Star1Target", &Level::Star1Target)
        .Field("Star2Target", &Level::Star2Target)
        .Field("Star3Target", &Level::Star3Target)
        .Field("Star4Target", &Level::Star4Target)
        .Field("TimeTarget", &Level::TimeTarget)
        .Field("ScoreTarget", &Level::ScoreTarget)
        .Field("CoinTarget", &Level::CoinTarget);
}

} // namespace Brantel::GameStructure::Levels::ObjectModel
