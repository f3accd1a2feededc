/*
 * Resolves the item a condition tests from a context and a manager, with a cache that only some
 * modes reuse, and exchanges the context's component reference with a container.
 */
#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameConditionGameItemContext.h"

#include "Brantel/GameStructure/GameItems/Components/GameItemContextBase.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses {

using Mode = GameItems::ObjectModel::GameItemContext::ContextModeType;

// Context and cache are passed in as a pair, and each context needs its own cache: with a shared
// one, a ByNumber context could receive the item found for another.
GameItems::ObjectModel::GameItem*
GameConditionGameItemContext::Resolve(const GameItemContext& context,
                                      Engine::Ref<GameItems::ObjectModel::GameItem>& cache)
{
    // A ByNumber context looks its item up on the first call and returns the same one afterwards.
    if ((context.ContextMode == Mode::ByNumber || context.ContextMode == Mode::FromLoop) && cache)
        return cache.get();
    GameItems::ObjectModel::GameItem* item =
        GameItemContext::GetGameItemFromContextReference(context, GetIBaseGameItemManager(), ClassName());
    // A failed lookup stores null, so the fixed modes try again on the next call.
    cache = item;
    return item;
}

void GameConditionGameItemContext::SetReferencesFromContainer(const ObjectReferenceList& objectReferences)
{
    // A first element that is no context component makes the cast null and clears the reference.
    if (!objectReferences.empty())
        _context.ReferencedGameItemContextBase =
            dynamic_cast<GameItems::Components::GameItemContextBase*>(objectReferences[0].get());
}

std::optional<GameCondition::ObjectReferenceList> GameConditionGameItemContext::GetReferencesForContainer()
{
    // The list has an element even when the reference is null.
    return ObjectReferenceList{Engine::Ref<Engine::Object>(_context.ReferencedGameItemContextBase.get())};
}

void GameConditionGameItemContext::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<GameConditionGameItemContext, GameCondition>(
            "Brantel.GameStructure.Game.ObjectModel.AbstractClasses.GameConditionGameItemContext")
        .Field("_context", &GameConditionGameItemContext::_context);
}

} // namespace Brantel::GameStructure::Game::ObjectModel::AbstractClasses
