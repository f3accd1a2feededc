#pragma once
// An integer counter of an item changed.

#include "Brantel/GameStructure/GameItems/Messages/CounterAmountMessage.h"

namespace Brantel::GameStructure::GameItems::Messages {

class CounterIntAmountChangedMessage : public CounterAmountMessage<int32_t> {
public:
    /// The new amount is read from the counter now (IntAmount).
    CounterIntAmountChangedMessage(Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem,
                                   const Brantel::GameStructure::GameItems::ObjectModel::Counter& counter,
                                   int32_t oldAmount);
};

} // namespace Brantel::GameStructure::GameItems::Messages
