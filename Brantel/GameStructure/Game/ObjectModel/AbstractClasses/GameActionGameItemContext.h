#pragma once
// An action that works on one game item chosen through a game item context. Selected and
// Reference follow the current selection on every access; ByNumber and FromLoop keep the first
// item found.

#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"
// Complete here: the context record reads and writes its reference to a context component.
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBase.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItem.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemContext.h"
#include "Brantel/GameStructure/GameItems/ObjectModel/IBaseGameItemManager.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

class GameActionGameItemContext : public GameAction {
public:
    using GameItemContext = GameItems::ObjectModel::GameItemContext;

    GameItemContext& Context() { return _context; }
    const GameItemContext& Context() const { return _context; }
    void SetContext(GameItemContext value) { _context = std::move(value); }

    /// The resolved item (see above); none when the context finds none.
    GameItems::ObjectModel::GameItem* GameItem();
    /// Replaces the cached item.
    void SetGameItem(GameItems::ObjectModel::GameItem* item) { _gameItem = item; }

    /// The manager the context resolves against.
    virtual GameItems::ObjectModel::IBaseGameItemManager* GetIBaseGameItemManager() = 0;

    /// Element 0, when it is a game item context component, is the context's reference.
    void SetReferencesFromContainer(const ObjectReferenceList& objectReferences) override;
    std::optional<ObjectReferenceList> GetReferencesForContainer() override;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    GameItemContext _context;
    Engine::Ref<GameItems::ObjectModel::GameItem> _gameItem;
};

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
