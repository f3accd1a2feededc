/*
 * Stores a player with its new and old coins, and writes the two amounts as text.
 */
#include "Brantel/GameStructure/Players/Messages/PlayerCoinsChangedMessage.h"

#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Players::Messages {

PlayerCoinsChangedMessage::PlayerCoinsChangedMessage(Brantel::GameStructure::Players::ObjectModel::Player* player,
                                                     int32_t newCoins, int32_t oldCoins)
    : m_player(player), m_newCoins(newCoins), m_oldCoins(oldCoins)
{}

std::string PlayerCoinsChangedMessage::ToString() const
{
    // The player is left out of the text: 15 coins after 10 gives "New Coins 15, Old Coins 10" for
    // any player.
    return fmt::format("New Coins {0}, Old Coins {1}", m_newCoins, m_oldCoins);
}

} // namespace Brantel::GameStructure::Players::Messages
