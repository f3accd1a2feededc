/*
 * Keeps a coin change for later delivery: the amounts are copied at construction, while the item
 * is held through a reference that can go empty.
 */
#include "Brantel/GameStructure/GameItems/Messages/CoinsChangedMessage.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::GameItems::Messages {

CoinsChangedMessage::CoinsChangedMessage(Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem,
                                         int32_t newCoins, int32_t oldCoins)
    : m_gameItem(gameItem), m_newCoins(newCoins), m_oldCoins(oldCoins)
{}

std::string CoinsChangedMessage::ToString() const
{
    // GameItem() may be null by the time this is printed, so the pointer goes to static functions
    // instead of being dereferenced here.
    return fmt::format("GameItem Type {0}, GameItem Number {1}, New Coins {2}, Old Coins {3}",
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::TypeOf(GameItem()),
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::NumberOf(GameItem()), m_newCoins,
                       m_oldCoins);
}

} // namespace Brantel::GameStructure::GameItems::Messages
