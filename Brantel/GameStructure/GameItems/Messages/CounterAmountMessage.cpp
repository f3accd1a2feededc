/*
 * Holds the identifier of a counter instead of its address and looks it up through the item on
 * every Counter() call. The amounts are copies, so they describe the change that raised the
 * message even if the counter has moved on since.
 */
#include "Brantel/GameStructure/GameItems/Messages/CounterAmountMessage.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::GameItems::Messages {

using Item = ObjectModel::GameItem;

template <class T>
CounterAmountMessage<T>::CounterAmountMessage(Item* gameItem, const ObjectModel::Counter& counter, T newAmount,
                                              T oldAmount)
    : m_gameItem(gameItem), m_counterIdentifier(counter.Identifier()), m_newAmount(newAmount), m_oldAmount(oldAmount)
{}

template <class T>
const ObjectModel::Counter* CounterAmountMessage<T>::Counter() const
{
    const Item* item = GameItem();
    return item ? item->GetCounter(m_counterIdentifier) : nullptr;
}

template <class T>
std::string CounterAmountMessage<T>::ToString() const
{
    return fmt::format("GameItem Type {0}, GameItem Number {1}, Counter {2}, New Amount {3}, Old Amount {4}",
                       Item::TypeOf(GameItem()), Item::NumberOf(GameItem()),
                       Counter() ? Counter()->Configuration().Name : std::string("None"), m_newAmount, m_oldAmount);
}

// The template bodies live in this source file, so an amount type without a line here would fail
// to link.
template class CounterAmountMessage<int32_t>;
template class CounterAmountMessage<float>;

} // namespace Brantel::GameStructure::GameItems::Messages
