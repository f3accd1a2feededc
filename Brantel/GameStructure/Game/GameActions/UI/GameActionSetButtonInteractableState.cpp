/*
 * Finds a button through the target type and sets its interactable state. The button found is kept
 * for later executions, except for a colliding object, which is resolved afresh each time. The
 * explicit button reference can also be exchanged as a one-element list.
 */
#include "Brantel/GameStructure/Game/GameActions/UI/GameActionSetButtonInteractableState.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::GameActions::UI {

using TargetTypeEnum = ObjectModel::GameActionHelper::TargetType;

void GameActionSetButtonInteractableState::Execute(bool isStart)
{
    (void)isStart;
    Engine::Button* button = m_cachedButton.get();
    // With ThisGameObject the first run resolves and stores the button and the second reuses it;
    // with CollidingGameObject both runs resolve.
    if (!button || _targetType == TargetTypeEnum::CollidingGameObject) {
        button = ObjectModel::GameActionHelper::ResolveTargetComponent<Engine::Button>(_targetType, *this,
                                                                                       _target.get(), true);
        // A contact's button is not stored, because the next contact may be a different object.
        if (_targetType != TargetTypeEnum::CollidingGameObject)
            m_cachedButton = button;
    }
    if (!button)
        return;
    button->SetInteractable(_interactable);
    // The state has already been set at this point, so asking for animation adds a warning but
    // does not stop the change.
    if (_animateChanges)
        Debugging::MyDebug::LogWarning(
            "Animation of Button Interactable State changes is only supported if using the Glidework asset. See the "
            "Menu | Window | Brantel | Integrations Window for more information.");
}

void GameActionSetButtonInteractableState::SetReferencesFromContainer(const ObjectReferenceList& objectReferences)
{
    // An element that is not a Button casts to null and clears the target.
    if (objectReferences.size() == 1)
        _target = dynamic_cast<Engine::Button*>(objectReferences[0].get());
}

std::optional<ObjectModel::GameAction::ObjectReferenceList>
GameActionSetButtonInteractableState::GetReferencesForContainer()
{
    return ObjectReferenceList{Engine::Ref<Engine::Object>(_target.get())};
}

void GameActionSetButtonInteractableState::RegisterType(Engine::TypeRegistry& registry)
{
    // m_cachedButton is not registered; it is working state that Execute fills in.
    registry
        .Class<GameActionSetButtonInteractableState, ObjectModel::GameAction>(
            "Brantel.GameStructure.Game.GameActions.UI.GameActionSetButtonInteractableState")
        .Field("_targetType", &GameActionSetButtonInteractableState::_targetType)
        .Field("_target", &GameActionSetButtonInteractableState::_target)
        .Field("_interactable", &GameActionSetButtonInteractableState::_interactable)
        .Field("_animateChanges", &GameActionSetButtonInteractableState::_animateChanges);
}

} // namespace Brantel::GameStructure::Game::GameActions::UI
