/*
 * Pairs a player with a score before and after a change, and renders the two numbers as text.
 */
#include "Brantel/GameStructure/Players/Messages/PlayerScoreChangedMessage.h"

#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Players::Messages {

PlayerScoreChangedMessage::PlayerScoreChangedMessage(Brantel::GameStructure::Players::ObjectModel::Player* player,
                                                     int32_t newScore, int32_t oldScore)
    : m_player(player), m_newScore(newScore), m_oldScore(oldScore)
{}

std::string PlayerScoreChangedMessage::ToString() const
{
    // A step from 10 to 15 gives "New Score 15, Old Score 10"; the player is left out.
    return fmt::format("New Score {0}, Old Score {1}", m_newScore, m_oldScore);
}

} // namespace Brantel::GameStructure::Players::Messages
