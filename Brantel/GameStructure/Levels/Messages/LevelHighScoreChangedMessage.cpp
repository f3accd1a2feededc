/*
 * Builds the message for a level's new high score and renders it as text with the level's number.
 */
#include "Brantel/GameStructure/Levels/Messages/LevelHighScoreChangedMessage.h"

#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Levels::Messages {

LevelHighScoreChangedMessage::LevelHighScoreChangedMessage(Brantel::GameStructure::Levels::ObjectModel::Level* level,
                                                           int32_t newHighScore, int32_t oldHighScore)
    : m_level(level), m_newHighScore(newHighScore), m_oldHighScore(oldHighScore)
{}

std::string LevelHighScoreChangedMessage::ToString() const
{
    // Both scores are copies taken at construction, so they stay valid after the level is gone; a
    // rise from 50 to 80 reads "New High Score 80, Old High Score 50".
    return fmt::format("Level {0}, New High Score {1}, Old High Score {2}",
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::NumberOf(Level()), m_newHighScore,
                       m_oldHighScore);
}

} // namespace Brantel::GameStructure::Levels::Messages
