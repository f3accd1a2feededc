#pragma once
// A bool condition on the chosen item; never met when the context finds no item.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableType.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

class GameConditionGameItemContextSelectableTypeBool : public GameConditionGameItemContextSelectableType {
public:
    bool Value() const { return _value; }
    void SetValue(bool value) { _value = value; }

    bool Evaluate() override
    {
        GameItems::ObjectModel::GameItem* item = GameItem();
        return item && GetObservedValue(*item) == _value;
    }

    /// The observed bool of the resolved item.
    virtual bool GetObservedValue(GameItems::ObjectModel::GameItem& gameItem) = 0;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    bool _value = true;
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
