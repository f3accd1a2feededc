/*
 * Samples the counter's amount once, at construction, so later changes don't alter a message
 * already made; the old amount comes from the caller because the counter no longer holds it.
 */
#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountChangedMessage.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"

namespace Brantel::GameStructure::GameItems::Messages {

CounterIntAmountChangedMessage::CounterIntAmountChangedMessage(
    Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem,
    const Brantel::GameStructure::GameItems::ObjectModel::Counter& counter, int32_t oldAmount)
    : CounterAmountMessage(gameItem, counter, counter.IntAmount(), oldAmount)
{}

} // namespace Brantel::GameStructure::GameItems::Messages
