/*
 * Pairs a player with a high score before and after a change, and renders the two numbers as text.
 */
#include "Brantel/GameStructure/Players/Messages/PlayerHighScoreChangedMessage.h"

#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Players::Messages {

PlayerHighScoreChangedMessage::PlayerHighScoreChangedMessage(
    Brantel::GameStructure::Players::ObjectModel::Player* player, int32_t newHighScore, int32_t oldHighScore)
    : m_player(player), m_newHighScore(newHighScore), m_oldHighScore(oldHighScore)
{}

std::string PlayerHighScoreChangedMessage::ToString() const
{
    // A rise from 90 to 120 gives "New High Score 120, Old High Score 90"; the player is left out.
    return fmt::format("New High Score {0}, Old High Score {1}", m_newHighScore, m_oldHighScore);
}

} // namespace Brantel::GameStructure::Players::Messages
