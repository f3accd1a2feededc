#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountChangedMessage.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::GameItems::Messages {

CounterIntAmountChangedMessage::CounterIntAmountChangedMessage(
    Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem,
    const Brantel::GameStructure::GameItems::ObjectModel::Counter& counter, int32_t oldAmount)
    : m_gameItem(gameItem), m_counterIdentifier(counter.Identifier()), m_newAmount(counter.IntAmount()),
      m_oldAmount(oldAmount)
{
}

const Brantel::GameStructure::GameItems::ObjectModel::Counter* CounterIntAmountChangedMessage::Counter() const
{
    const ObjectModel::GameItem* item = GameItem();
    return item ? item->GetCounter(m_counterIdentifier) : nullptr;
}

std::string CounterIntAmountChangedMessage::ToString() const
{
    return fmt::format("GameItem Type {0}, GameItem Number {1}, Counter {2}, New Amount {3}, Old Amount {4}",
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::TypeOf(GameItem()),
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::NumberOf(GameItem()),
                       Counter() ? Counter()->Configuration().Name : std::string("None"), m_newAmount, m_oldAmount);
}

} // namespace Brantel::GameStructure::GameItems::Messages
