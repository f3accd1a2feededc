/*
 * Start prepares the conditions and both action lists, begins listening, and runs the list for the
 * first answer. After that, each message leads through EvaluateConditionChanges to RunMethod,
 * which acts only when the answer has flipped. OnDestroy ends the listening.
 */
#include "Brantel/GameStructure/Game/Components/ConditionalAction.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameConditionHelper.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::Components {

using ObjectModel::GameActionHelper;
using ObjectModel::GameConditionHelper;

namespace {
// Adding and removing both build their delegate here, so they name the same method and object.
Messaging::MessageListenerDelegate Listener(ConditionalAction* runner)
{
    return Messaging::MessageListenerDelegate::Bind<&ConditionalAction::EvaluateConditionChanges>(runner);
}
} // namespace

void ConditionalAction::Start()
{
    GameConditionHelper::InitialiseGameConditions(_conditionReferences, this);
    GameActionHelper::InitialiseGameActions(_actionReferencesConditionMet, this);
    GameActionHelper::InitialiseGameActions(_actionReferencesConditionNotMet, this);
    GameConditionHelper::AddListeners(_conditionReferences, Listener(this));
    m_listening = true;
    RunMethod(true);
}

void ConditionalAction::OnDestroy()
{
    // Start may never have run, in which case there is nothing to remove.
    if (m_listening)
        GameConditionHelper::RemoveListeners(_conditionReferences, Listener(this));
    m_listening = false;
}

void ConditionalAction::RunMethod(bool isStart)
{
    const bool met = GameConditionHelper::AllConditionsMet(_conditionReferences, this);
    // Later answers of true, true, false after a false start run the met list, nothing, then the
    // not-met list.
    if (!isStart && met == _isConditionMet)
        return;
    // Stored before the actions run, so an evaluation they set off compares against the new
    // answer.
    _isConditionMet = met;
    GameActionHelper::ExecuteGameActions(met ? _actionReferencesConditionMet : _actionReferencesConditionNotMet,
                                         isStart);
}

bool ConditionalAction::EvaluateConditionChanges(Messaging::BaseMessage& message)
{
    (void)message;
    RunMethod(false);
    return true;
}

void ConditionalAction::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ConditionalAction, Engine::MonoBehaviour>("Brantel.GameStructure.Game.Components.ConditionalAction")
        .Field("_conditionReferences", &ConditionalAction::_conditionReferences)
        .Field("_actionReferencesConditionMet", &ConditionalAction::_actionReferencesConditionMet)
        .Field("_actionReferencesConditionNotMet", &ConditionalAction::_actionReferencesConditionNotMet)
        .Field("_isConditionMet", &ConditionalAction::_isConditionMet);
}

} // namespace Brantel::GameStructure::Game::Components
