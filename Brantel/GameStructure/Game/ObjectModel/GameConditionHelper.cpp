/*
 * Evaluates lists of conditions and holds the comparisons that number conditions share.
 * AllConditionsMet() calls Evaluate() on the entries, and number conditions come back here through
 * CompareNumbers(). A comparison outside the enumeration throws there and is caught in the list
 * loop. Listening does not depend on the list: it is tied to UpdateMessage alone.
 */
#include "Brantel/GameStructure/Game/ObjectModel/GameConditionHelper.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Brantel/GameStructure/GameItems/Messages/UpdateMessage.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brantel::GameStructure::Game::ObjectModel {

namespace {
[[noreturn]] void ThrowComparisonOutOfRange(GameConditionHelper::ComparisonType comparison)
{
    // The cast is needed because a scoped enumeration does not convert to an integer by itself;
    // the message then shows the raw number.
    throw std::out_of_range(fmt::format("comparison {} is not a ComparisonType", static_cast<int32_t>(comparison)));
}
} // namespace

void GameConditionHelper::InitialiseGameConditions(GameConditionReferences& gameConditionReferences,
                                                   Engine::MonoBehaviour* owner)
{
    for (GameConditionReference& reference : gameConditionReferences)
        if (GameCondition* condition = reference.ScriptableObject())
            condition->InitialiseInternal(owner);
}

bool GameConditionHelper::AllConditionsMet(GameConditionReferences& gameConditionReferences,
                                           const Engine::MonoBehaviour* component)
{
    (void)component;
    // Starting from true means that an empty list, or one with only empty entries, counts as met.
    bool met = true;
    for (GameConditionReference& reference : gameConditionReferences) {
        GameCondition* condition = reference.ScriptableObject();
        if (!condition)
            continue;
        // The try sits inside the loop so that one bad condition does not keep the rest from being
        // evaluated. Only std::out_of_range is handled; an exception of an unrelated type leaves
        // the function.
        try {
            // Evaluate() stands to the left of && so that it runs even after a failure: for
            // results false, true, true all three are called and `met` stays false.
            met = condition->Evaluate() && met;
        } catch (const std::out_of_range& error) {
            // A bad comparison in a designer's settings must not stop the game: it is not met.
            Debugging::MyDebug::LogErrorF("{0}: {1}; the condition is not met.", condition->ClassName(), error.what());
            met = false;
        }
    }
    return met;
}

// Both numbers must share a type: a call mixing int32_t and float is ambiguous between the two
// overloads.
bool GameConditionHelper::CompareNumbers(int32_t actualValue, ComparisonType comparison, int32_t value)
{
    switch (comparison) {
    case ComparisonType::LessThan:
        return actualValue < value;
    case ComparisonType::LessThanOrEqual:
        return actualValue <= value;
    case ComparisonType::Equal:
        return actualValue == value;
    case ComparisonType::GreaterThanOrEqual:
        return actualValue >= value;
    case ComparisonType::GreaterThan:
        return actualValue > value;
    case ComparisonType::NotEqual:
        return actualValue != value;
    }
    // Reached when no case matched. The helper is [[noreturn]], so no return value is needed after
    // it.
    ThrowComparisonOutOfRange(comparison);
}

bool GameConditionHelper::CompareNumbers(float actualValue, ComparisonType comparison, float value)
{
    switch (comparison) {
    case ComparisonType::LessThan:
        return actualValue < value;
    case ComparisonType::LessThanOrEqual:
        return actualValue <= value;
    // Rounding can leave a computed float slightly off its target, so equality goes through
    // Approximately(); the four ordering tests stay exact.
    case ComparisonType::Equal:
        return Engine::Mathf::Approximately(actualValue, value);
    case ComparisonType::GreaterThanOrEqual:
        return actualValue >= value;
    case ComparisonType::GreaterThan:
        return actualValue > value;
    case ComparisonType::NotEqual:
        return !Engine::Mathf::Approximately(actualValue, value);
    }
    ThrowComparisonOutOfRange(comparison);
}

std::vector<std::type_index>
GameConditionHelper::GetListeningMessages(const GameConditionReferences& gameConditionReferences)
{
    (void)gameConditionReferences;
    // The conditions' own GetTriggerMessages() is not consulted. This type has to agree with the
    // one used in AddListeners() and RemoveListeners().
    return {typeid(GameItems::Messages::UpdateMessage)};
}

void GameConditionHelper::AddListeners(const GameConditionReferences& gameConditionReferences,
                                       const Messaging::MessageListenerDelegate& handler)
{
    (void)gameConditionReferences;
    GameManager::SafeAddListener<GameItems::Messages::UpdateMessage>(handler);
}

void GameConditionHelper::RemoveListeners(const GameConditionReferences& gameConditionReferences,
                                          const Messaging::MessageListenerDelegate& handler)
{
    (void)gameConditionReferences;
    // Uses the same message type as AddListeners(); pass the handler given there so that the two
    // calls pair up.
    GameManager::SafeRemoveListener<GameItems::Messages::UpdateMessage>(handler);
}

void GameConditionHelper::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<ComparisonType>("Brantel.GameStructure.Game.ObjectModel.GameConditionHelper.ComparisonType",
                                  {{"LessThan", ComparisonType::LessThan},
                                   {"LessThanOrEqual", ComparisonType::LessThanOrEqual},
                                   {"Equal", ComparisonType::Equal},
                                   {"GreaterThanOrEqual", ComparisonType::GreaterThanOrEqual},
                                   {"GreaterThan", ComparisonType::GreaterThan},
                                   {"NotEqual", ComparisonType::NotEqual}});
}

} // namespace Brantel::GameStructure::Game::ObjectModel
