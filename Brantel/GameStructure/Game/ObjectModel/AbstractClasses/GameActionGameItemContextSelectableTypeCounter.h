#pragma once
// An action on one named counter of the chosen game item. The counter is looked up once, at
// initialisation: a later change of selection leaves the action on the counter it found.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionGameItemContextSelectableType.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/Counter.h"

#include <optional>
#include <string>

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

class GameActionGameItemContextSelectableTypeCounter : public GameActionGameItemContextSelectableType {
public:
    /// The counter's configured name, matched exactly; none until set.
    const std::optional<std::string>& Counter() const { return _counter; }
    void SetCounter(std::optional<std::string> value) { _counter = std::move(value); }
    /// Amount for an integer counter.
    int32_t IntAmount() const { return _intAmount; }
    void SetIntAmount(int32_t value) { _intAmount = value; }
    /// Amount for a float counter.
    float FloatAmount() const { return _floatAmount; }
    void SetFloatAmount(float value) { _floatAmount = value; }

    /// The counter found at initialisation; none when the item or the name was not found, or
    /// the item has gone since.
    GameItems::ObjectModel::Counter* CounterReference() const;

    /// Finds the counter.
    void Initialise() override;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    std::optional<std::string> _counter;
    int32_t _intAmount = 0;
    float _floatAmount = 0;

private:
    // The item and the counter's index rather than the counter itself, so an item destroyed
    // later leaves no dangling counter behind.
    Engine::Ref<GameItems::ObjectModel::GameItem> m_counterOwner;
    int32_t m_counterIndex = -1;
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
