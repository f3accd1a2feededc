#pragma once
// Watches a condition list and runs one of two action lists whenever the combined answer
// changes (sampled once per frame), and once at start for the answer found then.

#include "Brantel/GameStructure/Game/ObjectModel/GameActionReference.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConditionReference.h"
#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Behaviour.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Game::Components {

class ConditionalAction : public Engine::MonoBehaviour {
public:
    using GameActionReferences = std::vector<ObjectModel::GameActionReference>;
    using GameConditionReferences = std::vector<ObjectModel::GameConditionReference>;

    GameConditionReferences& ConditionReferences() { return _conditionReferences; }
    void SetConditionReferences(GameConditionReferences value) { _conditionReferences = std::move(value); }
    GameActionReferences& ActionReferencesConditionMet() { return _actionReferencesConditionMet; }
    void SetActionReferencesConditionMet(GameActionReferences value)
    {
        _actionReferencesConditionMet = std::move(value);
    }
    GameActionReferences& ActionReferencesConditionNotMet() { return _actionReferencesConditionNotMet; }
    void SetActionReferencesConditionNotMet(GameActionReferences value)
    {
        _actionReferencesConditionNotMet = std::move(value);
    }

    void Start() override;
    void OnDestroy() override;

    /// Evaluates the conditions; at start always runs the list for the answer, later only when
    /// the answer differs from the last one acted on.
    void RunMethod(bool isStart);
    /// The bus listener; always handled.
    bool EvaluateConditionChanges(Messaging::BaseMessage& message);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    GameConditionReferences _conditionReferences;
    GameActionReferences _actionReferencesConditionMet;
    GameActionReferences _actionReferencesConditionNotMet;
    bool _isConditionMet = false;
    bool m_listening = false;
};

} // namespace Brantel::GameStructure::Game::Components
