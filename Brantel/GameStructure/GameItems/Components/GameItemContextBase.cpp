/*
 * Resolves a component's Context to a game item and keeps the result in m_gameItem. GetGameItem is
 * the single path to it, and Awake uses that path early for loop contexts.
 */
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBase.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GameItems::Components {

GameItemContextBase::GameItem* GameItemContextBase::GetGameItem()
{
    const auto mode = Context.ContextMode;
    if ((mode == GameItemContext::ContextModeType::ByNumber || mode == GameItemContext::ContextModeType::FromLoop) &&
        m_gameItem)
        return m_gameItem.get();
    // Reached on each call in the other modes, and in ByNumber or FromLoop only while the cache is
    // empty. A failed lookup leaves the cache empty, so the next call tries again.
    m_gameItem =
        GameItemContext::GetGameItemFromContextReference(Context, GetIBaseGameItemManager(), gameObject()->name());
    return m_gameItem.get();
}

void GameItemContextBase::Awake()
{
    // The enumeration moves on after creation, so a later first lookup could land on another item.
    // An item already set through SetGameItem is kept.
    if (Context.ContextMode == GameItemContext::ContextModeType::FromLoop && !m_gameItem)
        GetGameItem();
}

void GameItemContextBase::RegisterType(Engine::TypeRegistry& registry)
{
    ObjectModel::GameItemContext::RegisterType(registry);
    registry
        .Class<GameItemContextBase, Engine::MonoBehaviour>(
            "Brantel.GameStructure.GameItems.Components.GameItemContextBase")
        .Field("Context", &GameItemContextBase::Context);
}

} // namespace Brantel::GameStructure::GameItems::Components
