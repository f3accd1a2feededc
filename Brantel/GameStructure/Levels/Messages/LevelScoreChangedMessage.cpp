/*
 * Builds the message for a level's change of score and renders it as text with the level's number.
 */
#include "Brantel/GameStructure/Levels/Messages/LevelScoreChangedMessage.h"

#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Levels::Messages {

LevelScoreChangedMessage::LevelScoreChangedMessage(Brantel::GameStructure::Levels::ObjectModel::Level* level,
                                                   int32_t newScore, int32_t oldScore)
    : m_level(level), m_newScore(newScore), m_oldScore(oldScore)
{}

std::string LevelScoreChangedMessage::ToString() const
{
    // The scores are copies taken at construction, while the level is looked up now; a change from
    // 5 to 7 reads "New Score 7, Old Score 5".
    return fmt::format("Level {0}, New Score {1}, Old Score {2}",
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::NumberOf(Level()), m_newScore,
                       m_oldScore);
}

} // namespace Brantel::GameStructure::Levels::Messages
