#pragma once
// What the four counter messages share: the item, the counter (found again through the live
// item, so a queued message never dangles) and the old and new amounts of type T.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::GameItems::ObjectModel {
class GameItem;
class Counter;
} // namespace Brantel::GameStructure::GameItems::ObjectModel

namespace Brantel::GameStructure::GameItems::Messages {

template <class T>
class CounterAmountMessage : public Brantel::Messaging::BaseMessage {
public:
    /// The live item; none once it is destroyed.
    Brantel::GameStructure::GameItems::ObjectModel::GameItem* GameItem() const { return m_gameItem.get(); }
    /// The counter of GameItem() that changed; none once the item is destroyed.
    const Brantel::GameStructure::GameItems::ObjectModel::Counter* Counter() const;
    T NewAmount() const { return m_newAmount; }
    T OldAmount() const { return m_oldAmount; }

    /// "GameItem Type {0}, GameItem Number {1}, Counter {2}, New Amount {3}, Old Amount {4}".
    std::string ToString() const override;

protected:
    CounterAmountMessage(Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem,
                         const Brantel::GameStructure::GameItems::ObjectModel::Counter& counter, T newAmount,
                         T oldAmount);

private:
    Engine::Ref<Brantel::GameStructure::GameItems::ObjectModel::GameItem> m_gameItem;
    int32_t m_counterIdentifier;
    T m_newAmount;
    T m_oldAmount;
};

extern template class CounterAmountMessage<int32_t>;
extern template class CounterAmountMessage<float>;

} // namespace Brantel::GameStructure::GameItems::Messages
