/*
 * Resolves an action's game item from its context and manager, caching it where the mode allows,
 * and exchanges the context's component reference with a container.
 */
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionGameItemContext.h"

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBase.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

using Mode = GameItems::ObjectModel::GameItemContext::ContextModeType;

GameItems::ObjectModel::GameItem* GameActionGameItemContext::GameItem()
{
    // The cache is tested before the context is looked at again, so changing the context's number
    // does not replace an item already held.
    if ((_context.ContextMode == Mode::ByNumber || _context.ContextMode == Mode::FromLoop) && _gameItem)
        return _gameItem.get();
    // In the other modes this overwrites the cache on every call, including an item given to
    // SetGameItem.
    _gameItem = GameItemContext::GetGameItemFromContextReference(_context, GetIBaseGameItemManager(), ClassName());
    return _gameItem.get();
}

void GameActionGameItemContext::SetReferencesFromContainer(const ObjectReferenceList& objectReferences)
{
    // An empty list keeps the present reference, while a first element of another type clears it,
    // since the cast yields null.
    if (!objectReferences.empty())
        _context.ReferencedGameItemContextBase =
            dynamic_cast<GameItems::Components::GameItemContextBase*>(objectReferences[0].get());
}

std::optional<GameAction::ObjectReferenceList> GameActionGameItemContext::GetReferencesForContainer()
{
    // Puts the reference at index 0, where SetReferencesFromContainer reads it.
    return ObjectReferenceList{Engine::Ref<Engine::Object>(_context.ReferencedGameItemContextBase.get())};
}

void GameActionGameItemContext::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameActionGameItemContext, GameAction>(
            "Brantel.GameStructure.Game.ObjectModel.AbstractClasses.GameActionGameItemContext")
        .Field("_context", &GameActionGameItemContext::_context);
}

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
