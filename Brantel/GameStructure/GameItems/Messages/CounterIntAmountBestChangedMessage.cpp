/*
 * Pairs the best held by the counter at construction with the caller's old best; building it
 * before the new best is stored would report the old value twice.
 */
#include "Brantel/GameStructure/GameItems/Messages/CounterIntAmountBestChangedMessage.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"

namespace Brantel::GameStructure::GameItems::Messages {

CounterIntAmountBestChangedMessage::CounterIntAmountBestChangedMessage(
    Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem,
    const Brantel::GameStructure::GameItems::ObjectModel::Counter& counter, int32_t oldAmount)
    : CounterAmountMessage(gameItem, counter, counter.IntAmountBest(), oldAmount)
{}

} // namespace Brantel::GameStructure::GameItems::Messages
