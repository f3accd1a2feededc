/*
 * Adds a signed amount to the counter that the base class finds, and does nothing when there is
 * none.
 */
#include "Brantel/GameStructure/Game/GameActions/GameItem/GameActionGameItemChangeCounterAmount.h"

#include "Brantel/GameStructure/Game/ObjectModel/CounterConfiguration.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::GameItem {

void GameActionGameItemChangeCounterAmount::Execute(bool isStart)
{
    (void)isStart;
    GameItems::ObjectModel::Counter* counter = CounterReference();
    if (!counter)
        return;
    // The counter's own configuration picks the amount, and the other one is ignored. For an int
    // counter at 10 with _intAmount -3, the setter is given 7; _floatAmount plays no part.
    if (counter->Configuration().CounterType == ObjectModel::CounterConfiguration::CounterTypeEnum::Float)
        counter->SetFloatAmount(counter->FloatAmount() + _floatAmount);
    else
        counter->SetIntAmount(counter->IntAmount() + _intAmount);
}

void GameActionGameItemChangeCounterAmount::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameActionGameItemChangeCounterAmount,
                   ObjectModel::AbstractClasses::GameActionGameItemContextSelectableTypeCounter>(
        "Brantel.GameStructure.Game.GameActions.GameItem.GameActionGameItemChangeCounterAmount");
}

} // namespace Brantel::GameStructure::Game::GameActions::GameItem
