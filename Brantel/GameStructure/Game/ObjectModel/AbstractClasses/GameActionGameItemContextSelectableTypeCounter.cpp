/*
 * Binds an action to a counter in two steps: Initialise resolves the item and turns the counter
 * name into an index, and CounterReference later fetches the counter from that pair.
 */
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionGameItemContextSelectableTypeCounter.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

GameItems::ObjectModel::Counter* GameActionGameItemContextSelectableTypeCounter::CounterReference() const
{
    GameItems::ObjectModel::GameItem* owner = m_counterOwner.get();
    // An index of -1 means nothing was found; otherwise the counter is fetched from its owner anew
    // on each call.
    return owner && m_counterIndex >= 0 ? owner->GetCounter(m_counterIndex) : nullptr;
}

void GameActionGameItemContextSelectableTypeCounter::Initialise()
{
    GameActionGameItemContextSelectableType::Initialise();
    // Clearing the old pair first means a repeated Initialise that finds nothing does not leave
    // the earlier counter in place.
    m_counterOwner = nullptr;
    m_counterIndex = -1;
    GameItems::ObjectModel::GameItem* item = GameItem();
    if (!item || !_counter)
        return;
    const int32_t index = item->GetCounterIndex(*_counter);
    // Both the index and the counter behind it must exist before the pair is stored, so every
    // early return leaves a null owner and -1.
    if (index < 0 || !item->GetCounter(index))
        return;
    m_counterOwner = item;
    m_counterIndex = index;
}

void GameActionGameItemContextSelectableTypeCounter::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionGameItemContextSelectableTypeCounter, GameActionGameItemContextSelectableType>(
            "Brantel.GameStructure.Game.ObjectModel.AbstractClasses.GameActionGameItemContextSelectableTypeCounter")
        .Field("_counter", &GameActionGameItemContextSelectableTypeCounter::_counter)
        .Field("_intAmount", &GameActionGameItemContextSelectableTypeCounter::_intAmount)
        .Field("_floatAmount", &GameActionGameItemContextSelectableTypeCounter::_floatAmount);
}

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
