#pragma once
// A float counter of an item reached a new best.

#include "Brantel/GameStructure/GameItems/Messages/CounterAmountMessage.h"

namespace Brantel::GameStructure::GameItems::Messages {

class CounterFloatAmountBestChangedMessage : public CounterAmountMessage<float> {
public:
    /// The new amount is read from the counter now (FloatAmountBest).
    CounterFloatAmountBestChangedMessage(Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem,
                                         const Brantel::GameStructure::GameItems::ObjectModel::Counter& counter,
                                         float oldAmount);
};

} // namespace Brantel::GameStructure::GameItems::Messages
