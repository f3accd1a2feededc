/*
 * Records a high score change as two numbers fixed at construction plus a reference to the item,
 * so the numbers stay readable after the item is gone.
 */
#include "Brantel/GameStructure/GameItems/Messages/HighScoreChangedMessage.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::GameItems::Messages {

HighScoreChangedMessage::HighScoreChangedMessage(Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem,
                                                 int32_t newHighScore, int32_t oldHighScore)
    : m_gameItem(gameItem), m_newHighScore(newHighScore), m_oldHighScore(oldHighScore)
{}

std::string HighScoreChangedMessage::ToString() const
{
    // Type and number come from static functions given the pointer, since a member call would
    // dereference null once the item is gone.
    return fmt::format("GameItem Type {0}, GameItem Number {1}, New High Score {2}, Old High Score {3}",
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::TypeOf(GameItem()),
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::NumberOf(GameItem()), m_newHighScore,
                       m_oldHighScore);
}

} // namespace Brantel::GameStructure::GameItems::Messages
