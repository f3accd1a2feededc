/*
 * Builds the message for a level's change of coins and renders it as text with the level's number.
 */
#include "Brantel/GameStructure/Levels/Messages/LevelCoinsChangedMessage.h"

#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Levels::Messages {

LevelCoinsChangedMessage::LevelCoinsChangedMessage(Brantel::GameStructure::Levels::ObjectModel::Level* level,
                                                   int32_t newCoins, int32_t oldCoins)
    : m_level(level), m_newCoins(newCoins), m_oldCoins(oldCoins)
{}

std::string LevelCoinsChangedMessage::ToString() const
{
    // The amounts are copies taken at construction, while the level is looked up now; a change
    // from 10 to 12 reads "New Coins 12, Old Coins 10".
    return fmt::format("Level {0}, New Coins {1}, Old Coins {2}",
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::NumberOf(Level()), m_newCoins,
                       m_oldCoins);
}

} // namespace Brantel::GameStructure::Levels::Messages
