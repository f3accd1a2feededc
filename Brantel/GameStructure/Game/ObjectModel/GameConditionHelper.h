#pragma once
// The list operations condition runners use, and the number comparisons conditions share.

#include "Brantel/GameStructure/Game/ObjectModel/GameConditionReference.h"
#include "Brantel/Messaging/MessageListenerDelegate.h"

#include <cstdint>
#include <typeindex>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Game::ObjectModel {

class GameConditionHelper {
public:
    enum class ComparisonType : int32_t {
        LessThan = 0,
        LessThanOrEqual = 1,
        Equal = 2,
        GreaterThanOrEqual = 3,
        GreaterThan = 4,
        NotEqual = 5
    };

    using GameConditionReferences = std::vector<GameConditionReference>;

    /// Makes `owner` the owner of every condition of the list; empty entries are skipped.
    static void InitialiseGameConditions(GameConditionReferences& gameConditionReferences,
                                         Engine::MonoBehaviour* owner);
    /// Evaluates every condition, also after one has failed; an empty list and empty entries
    /// count as met. The component is not used.
    static bool AllConditionsMet(GameConditionReferences& gameConditionReferences,
                                 const Engine::MonoBehaviour* component = nullptr);

    /// Throws std::out_of_range for a comparison outside the enumeration.
    static bool CompareNumbers(int32_t actualValue, ComparisonType comparison, int32_t value);
    /// As the integer form, except that Equal and NotEqual use approximate equality.
    static bool CompareNumbers(float actualValue, ComparisonType comparison, float value);

    /// Always [UpdateMessage]: conditions are re-evaluated once per frame whatever they hold.
    static std::vector<std::type_index> GetListeningMessages(const GameConditionReferences& gameConditionReferences);
    static void AddListeners(const GameConditionReferences& gameConditionReferences,
                             const Messaging::MessageListenerDelegate& handler);
    static void RemoveListeners(const GameConditionReferences& gameConditionReferences,
                                const Messaging::MessageListenerDelegate& handler);

    /// Registers ComparisonType.
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Game::ObjectModel
