/*
 * On the run flagged as the start, finds the chosen counter through the context item and gives it
 * either its default or the field that matches its type.
 */
#include "Brantel/GameStructure/GameItems/Components/SetCounter.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GameItems::Components {

using Game::ObjectModel::CounterConfiguration;

void SetCounter::RunMethod(bool isStart)
{
    GameItem* item = GetGameItem();
    ObjectModel::Counter* counter = item ? item->GetCounter(Counter) : nullptr;
    // A missing item or counter is passed over silently, and later runs end here too, so a counter
    // absent at the start stays unset by this component.
    if (!isStart || !counter)
        return;
    if (UseDefaultAmount)
        counter->Reset();
    else if (counter->Configuration().CounterType == CounterConfiguration::CounterTypeEnum::Float)
        counter->SetFloatAmount(FloatAmount);
    else
        counter->SetIntAmount(IntAmount);
}

void SetCounter::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<SetCounter, GameItemContextBaseSelectableTypeRunnableCounter>(
            "Brantel.GameStructure.GameItems.Components.SetCounter")
        .Field("UseDefaultAmount", &SetCounter::UseDefaultAmount)
        .Field("IntAmount", &SetCounter::IntAmount)
        .Field("FloatAmount", &SetCounter::FloatAmount);
}

} // namespace Brantel::GameStructure::GameItems::Components
