/*
 * Holds the choice of button, the state to give it and a cache of the button found. The setters
 * only store values; the button itself changes when Execute runs.
 */
#pragma once
// Makes a button widget interactable or not.

#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"
#include "Engine/UI/Button.h"

namespace Brantel::GameStructure::Game::GameActions::UI {

class GameActionSetButtonInteractableState : public ObjectModel::GameAction {
public:
    ObjectModel::GameActionHelper::TargetType TargetType() const { return _targetType; }
    void SetTargetType(ObjectModel::GameActionHelper::TargetType value) { _targetType = value; }
    Engine::Button* Target() const { return _target.get(); }
    void SetTarget(Engine::Button* value) { _target = value; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool AnimateChanges() const { return _animateChanges; }
    void SetAnimateChanges(bool value) { _animateChanges = value; }

    void Execute(bool isStart) override;
    /// Exactly one element: the button.
    void SetReferencesFromContainer(const ObjectReferenceList& objectReferences) override;
    // Gives back the configured target, not the cached button, and returns one element even when
    // it is null.
    std::optional<ObjectReferenceList> GetReferencesForContainer() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // Decides how the button is found and also whether the result may be cached.
    ObjectModel::GameActionHelper::TargetType _targetType = ObjectModel::GameActionHelper::TargetType::ThisGameObject;
    // Handed to the target resolution as the explicit candidate, so it may stay null for other
    // target types.
    Engine::Ref<Engine::Button> _target;
    // An action left at its defaults disables the button.
    bool _interactable = false;
    // Execute applies the state at once whatever this holds; true only adds a log warning.
    bool _animateChanges = false;
    // The button found first; a contact's button is looked up on every execution instead.
    Engine::Ref<Engine::Button> m_cachedButton;
};

} // namespace Brantel::GameStructure::Game::GameActions::UI
