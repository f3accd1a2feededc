/*
 * Takes the new amount from the counter during construction. Old and new can be equal, because
 * SetFloatAmount calls the owner even when clamping returns the previous amount.
 */
#include "Brantel/GameStructure/GameItems/Messages/CounterFloatAmountChangedMessage.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"

namespace Brantel::GameStructure::GameItems::Messages {

CounterFloatAmountChangedMessage::CounterFloatAmountChangedMessage(
    Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem,
    const Brantel::GameStructure::GameItems::ObjectModel::Counter& counter, float oldAmount)
    : CounterAmountMessage(gameItem, counter, counter.FloatAmount(), oldAmount)
{}

} // namespace Brantel::GameStructure::GameItems::Messages
