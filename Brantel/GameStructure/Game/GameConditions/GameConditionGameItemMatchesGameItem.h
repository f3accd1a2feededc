#pragma once
// Met when two contexts resolve items of the same number (for example "the level this button
// shows is the selected one"); not met when either finds none.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContextSelectableType.h"

namespace Brantel::GameStructure::Game::GameConditions {

class GameConditionGameItemMatchesGameItem
    : public ObjectModel::AbstractClasses::GameConditionGameItemContextSelectableType {
public:
    GameItemContext& SecondContext() { return _secondContext; }
    const GameItemContext& SecondContext() const { return _secondContext; }
    void SetSecondContext(GameItemContext value) { _secondContext = std::move(value); }

    /// Resolved like GameItem, through the second context and the same manager.
    GameItems::ObjectModel::GameItem* SecondGameItem() { return Resolve(_secondContext, _secondGameItem); }
    void SetSecondGameItem(GameItems::ObjectModel::GameItem* item) { _secondGameItem = item; }

    bool Evaluate() override;

    /// Exactly two elements: the first context's reference, then the second's.
    void SetReferencesFromContainer(const ObjectReferenceList& objectReferences) override;
    std::optional<ObjectReferenceList> GetReferencesForContainer() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    GameItemContext _secondContext;
    Engine::Ref<GameItems::ObjectModel::GameItem> _secondGameItem;
};

} // namespace Brantel::GameStructure::Game::GameConditions
