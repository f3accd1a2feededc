#pragma once
// An entry of a condition list (see ScriptableObjectContainer).

#include "Brantel/GameStructure/Game/ObjectModel/GameCondition.h"
#include "Brantel/GameStructure/Game/ObjectModel/ScriptableObjectContainer.h"

#include <cstdint>

namespace Brantel::GameStructure::Game::ObjectModel {

class GameConditionReference : public ScriptableObjectContainer<GameCondition> {
public:
    /// Carried with the entry for the designer's tools; not read at run time.
    int32_t Identifier() const { return _identifier; }
    void SetIdentifier(int32_t value) { _identifier = value; }

    static void DescribeFields(Engine::RecordFields<GameConditionReference>& fields)
    {
        DescribeContainerFields(fields);
        fields.Field("_identifier", &GameConditionReference::_identifier);
    }

private:
    int32_t _identifier = 0;
};

} // namespace Brantel::GameStructure::Game::ObjectModel
