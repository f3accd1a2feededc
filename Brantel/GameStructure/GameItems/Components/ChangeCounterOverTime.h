#pragma once
// Changes a counter of the context item steadily over time: a float counter continuously, an
// int counter one unit at a time once a whole unit has built up (at most one unit per frame).

#include "Brantel/GameStructure/Game/ObjectModel/GameConfiguration.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBase.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::GameItems::Components {

class ChangeCounterOverTime : public GameItemContextBase {
public:
    /// The kind whose manager provides the context item.
    Game::ObjectModel::GameConfiguration::GameItemType GameItemType =
        Game::ObjectModel::GameConfiguration::GameItemType::Character;
    std::string Counter;
    bool OnlyWhenLevelRunning = true;
    /// Units per second for an int counter; negative counts down.
    int32_t IntAmount = 1;
    /// Amount per second for a float counter.
    float FloatAmount = 1;

    ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() override;

    /// Takes the counter of the item in context now.
    void Awake() override;
    void Update() override;

    /// The counter being changed; none while no item or no such counter resolves.
    ObjectModel::Counter* CounterReference();
    /// Change built up for an int counter and not yet applied.
    float CounterIncrease() const { return _counterIncrease; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void TakeCounter(GameItem* item);

    // By item and index: the counters live inside their item.
    Engine::Ref<GameItem> m_counterItem;
    int32_t m_counterIndex = -1;
    int32_t _oldGameItemNumber = 0;
    float _counterIncrease = 0;
};

} // namespace Brantel::GameStructure::GameItems::Components
