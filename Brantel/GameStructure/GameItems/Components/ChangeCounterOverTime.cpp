/*
 * Moves one named counter of the context item by a per-second amount, frame by frame. Awake takes
 * the counter as an item plus an index, and Update goes through three stages: the level-running
 * gate, a check that the taken item is still the current one, and the change itself. The int path
 * keeps its fractional progress in _counterIncrease between frames, while the float path keeps
 * nothing.
 */
#include "Brantel/GameStructure/GameItems/Components/ChangeCounterOverTime.h"

#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GameItems::Components {

ObjectModel::IBaseGameItemManager* ChangeCounterOverTime::GetIBaseGameItemManager()
{
    GameManager* gameManager = GameManager::Instance();
    if (!gameManager || !gameManager->IsInitialised())
        return nullptr;
    return GameManager::GetIBaseGameItemManager(GameItemType);
}

void ChangeCounterOverTime::Awake()
{
    // The base runs first because in FromLoop mode it captures the item that GetGameItem then
    // answers.
    GameItemContextBase::Awake();
    TakeCounter(GetGameItem());
}

void ChangeCounterOverTime::TakeCounter(GameItem* item)
{
    m_counterItem = Engine::Ref<GameItem>(item);
    // An index of -1 stands for no item; CounterReference then answers none before the index is
    // used.
    m_counterIndex = item ? item->GetCounterIndex(Counter) : -1;
    _oldGameItemNumber = item ? item->Number() : 0;
}

ObjectModel::Counter* ChangeCounterOverTime::CounterReference()
{
    GameItem* item = m_counterItem.get();
    return item ? item->GetCounter(m_counterIndex) : nullptr;
}

void ChangeCounterOverTime::Update()
{
    // Instance() is reached only once IsActive() holds, so the order of the two tests matters.
    if (OnlyWhenLevelRunning &&
        !(Levels::LevelManager::IsActive() && Levels::LevelManager::Instance()->IsLevelRunning()))
        return;
    GameItem* item = GetGameItem();
    if (!item)
        return;
    // Also when the item taken is gone, or none was there to take at creation.
    if (item->Number() != _oldGameItemNumber || item != m_counterItem.get())
        TakeCounter(item);
    ObjectModel::Counter* counter = CounterReference();
    if (!counter)
        return;
    const float seconds = Engine::Time::deltaTime();
    if (counter->Configuration().CounterType == Game::ObjectModel::CounterConfiguration::CounterTypeEnum::Float) {
        counter->Increase(FloatAmount * seconds);
        return;
    }
    // With IntAmount 3 and 0.1 s frames this grows by 0.3 a frame: the fourth frame reaches about
    // 1.2, one unit is applied and about 0.2 stays for later.
    _counterIncrease += seconds * static_cast<float>(IntAmount);
    if (_counterIncrease > 1) {
        counter->Increase(1);
        // Subtracting the unit instead of resetting to zero keeps the remainder, so the average
        // rate does not depend on frame length while less than one unit builds up per frame.
        _counterIncrease -= 1;
    } else if (_counterIncrease < -1) {
        counter->Decrease(1);
        _counterIncrease += 1;
    }
}

void ChangeCounterOverTime::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<ChangeCounterOverTime, GameItemContextBase>(
            "Brantel.GameStructure.GameItems.Components.ChangeCounterOverTime")
        .Field("GameItemType", &ChangeCounterOverTime::GameItemType)
        .Field("Counter", &ChangeCounterOverTime::Counter)
        .Field("OnlyWhenLevelRunning", &ChangeCounterOverTime::OnlyWhenLevelRunning)
        .Field("IntAmount", &ChangeCounterOverTime::IntAmount)
        .Field("FloatAmount", &ChangeCounterOverTime::FloatAmount);
}

} // namespace Brantel::GameStructure::GameItems::Components
