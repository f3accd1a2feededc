#pragma once
// A float counter of an item reached a new best.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::GameItems::ObjectModel {
class GameItem;
class Counter;
} // namespace Brantel::GameStructure::GameItems::ObjectModel

namespace Brantel::GameStructure::GameItems::Messages {

class CounterFloatAmountBestChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    /// The new amount is read from the counter now (FloatAmountBest).
    CounterFloatAmountBestChangedMessage(Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem,
                                         const Brantel::GameStructure::GameItems::ObjectModel::Counter& counter,
                                         float oldAmount);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::GameItems::ObjectModel::GameItem* GameItem() const { return m_gameItem.get(); }
    /// The counter of GameItem() that changed; none once the item is destroyed.
    const Brantel::GameStructure::GameItems::ObjectModel::Counter* Counter() const;
    float NewAmount() const { return m_newAmount; }
    float OldAmount() const { return m_oldAmount; }

    /// "GameItem Type {0}, GameItem Number {1}, Counter {2}, New Amount {3}, Old Amount {4}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::GameItems::ObjectModel::GameItem> m_gameItem;
    int32_t m_counterIdentifier;
    float m_newAmount;
    float m_oldAmount;
};

} // namespace Brantel::GameStructure::GameItems::Messages
