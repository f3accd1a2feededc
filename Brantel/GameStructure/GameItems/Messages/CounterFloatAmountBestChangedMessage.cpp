/*
 * Freezes the counter's best amount as the new amount when constructed, so the best must already
 * be stored by then; SetFloatAmountBest stores it before calling the owner.
 */
#include "Brantel/GameStructure/GameItems/Messages/CounterFloatAmountBestChangedMessage.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"

namespace Brantel::GameStructure::GameItems::Messages {

CounterFloatAmountBestChangedMessage::CounterFloatAmountBestChangedMessage(
    Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem,
    const Brantel::GameStructure::GameItems::ObjectModel::Counter& counter, float oldAmount)
    : CounterAmountMessage(gameItem, counter, counter.FloatAmountBest(), oldAmount)
{}

} // namespace Brantel::GameStructure::GameItems::Messages
