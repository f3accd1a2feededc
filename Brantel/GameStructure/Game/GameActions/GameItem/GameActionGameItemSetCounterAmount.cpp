/*
 * Replaces the amount of the counter that the base class finds, whatever it held before, and does
 * nothing when there is none.
 */
#include "Brantel/GameStructure/Game/GameActions/GameItem/GameActionGameItemSetCounterAmount.h"

#include "Brantel/GameStructure/Game/ObjectModel/CounterConfiguration.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::GameItem {

void GameActionGameItemSetCounterAmount::Execute(bool isStart)
{
    (void)isStart;
    GameItems::ObjectModel::Counter* counter = CounterReference();
    if (!counter)
        return;
    // The counter's configuration decides which stored amount applies. With _floatAmount 2.5 and
    // _intAmount 4, a float counter is set to 2.5 and any other to 4.
    if (counter->Configuration().CounterType == ObjectModel::CounterConfiguration::CounterTypeEnum::Float)
        counter->SetFloatAmount(_floatAmount);
    else
        counter->SetIntAmount(_intAmount);
}

void GameActionGameItemSetCounterAmount::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameActionGameItemSetCounterAmount,
                   ObjectModel::AbstractClasses::GameActionGameItemContextSelectableTypeCounter>(
        "Brantel.GameStructure.Game.GameActions.GameItem.GameActionGameItemSetCounterAmount");
}

} // namespace Brantel::GameStructure::Game::GameActions::GameItem
