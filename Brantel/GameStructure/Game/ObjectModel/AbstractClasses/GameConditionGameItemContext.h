#pragma once
// A condition on one game item chosen through a game item context, resolved and cached as for
// context actions: Selected and Reference follow the selection, ByNumber and FromLoop keep the
// first item found.

#include "Brantel/GameStructure/Game/ObjectModel/GameCondition.h"
// Complete here: the context record reads and writes its reference to a context component.
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBase.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemContext.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/IBaseGameItemManager.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

class GameConditionGameItemContext : public GameCondition {
public:
    using GameItemContext = GameItems::ObjectModel::GameItemContext;

    GameItemContext& Context() { return _context; }
    const GameItemContext& Context() const { return _context; }
    void SetContext(GameItemContext value) { _context = std::move(value); }

    /// The resolved item; none when the context finds none.
    GameItems::ObjectModel::GameItem* GameItem() { return Resolve(_context, _gameItem); }
    void SetGameItem(GameItems::ObjectModel::GameItem* item) { _gameItem = item; }

    /// The manager the context resolves against.
    virtual GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() = 0;

    /// Element 0, when it is a game item context component, is the context's reference.
    void SetReferencesFromContainer(const ObjectReferenceList& objectReferences) override;
    std::optional<ObjectReferenceList> GetReferencesForContainer() override;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    /// Resolves `context` against this condition's manager, using and filling `cache`.
    GameItems::ObjectModel::GameItem* Resolve(const GameItemContext& context,
                                              Engine::Ref<GameItems::ObjectModel::GameItem>& cache);

    GameItemContext _context;
    Engine::Ref<GameItems::ObjectModel::GameItem> _gameItem;
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
