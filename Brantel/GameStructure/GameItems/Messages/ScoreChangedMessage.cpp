/*
 * Carries the old and new score by value next to a reference to the item, which is consulted again
 * just for the type and number in the text.
 */
#include "Brantel/GameStructure/GameItems/Messages/ScoreChangedMessage.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::GameItems::Messages {

ScoreChangedMessage::ScoreChangedMessage(Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem,
                                         int32_t newScore, int32_t oldScore)
    : m_gameItem(gameItem), m_newScore(newScore), m_oldScore(oldScore)
{}

std::string ScoreChangedMessage::ToString() const
{
    // The item is looked up when the text is built, not when the message was, so a destroyed item
    // arrives here as null.
    return fmt::format("GameItem Type {0}, GameItem Number {1}, New Score {2}, Old Score {3}",
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::TypeOf(GameItem()),
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::NumberOf(GameItem()), m_newScore,
                       m_oldScore);
}

} // namespace Brantel::GameStructure::GameItems::Messages
