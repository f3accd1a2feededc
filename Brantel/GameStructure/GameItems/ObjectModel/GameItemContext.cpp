/*
 * Turns a context, which says how to pick an item, into the item itself. Selected, ByNumber and
 * FromLoop ask the manager passed in; Reference moves on to another component's context and that
 * component's own manager, and repeats until a mode names an item directly. Each component passed
 * on the way is handed the result. A second walk follows the same links only to learn the final
 * mode.
 */
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemContext.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Brantel/GameStructure/GameItems/Components/GameItemContextBase.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GameItems::ObjectModel {

namespace {
// Deeper chains than this are taken for a loop of references.
constexpr int32_t MaximumReferenceDepth = 32;

bool KeepsItsItem(GameItemContext::ContextModeType mode)
{
    // Items found by these modes are reused once cached; Selected and Reference are worked out
    // again on each call.
    return mode == GameItemContext::ContextModeType::ByNumber || mode == GameItemContext::ContextModeType::FromLoop;
}
} // namespace

GameItem* GameItemContext::GetGameItemFromContextReference(const GameItemContext& context,
                                                           IBaseGameItemManager* manager, const std::string& holderName)
{
    return Resolve(context, manager, holderName, 0);
}

GameItem* GameItemContext::Resolve(const GameItemContext& context, IBaseGameItemManager* manager,
                                   const std::string& holderName, int32_t depth)
{
    switch (context.ContextMode) {
    case ContextModeType::Selected:
        return manager ? manager->BaseSelected() : nullptr;
    case ContextModeType::ByNumber:
        return manager ? manager->BaseGetItem(context.Number) : nullptr;
    case ContextModeType::FromLoop:
        return manager ? manager->BaseEnumeratorCurrent() : nullptr;
    case ContextModeType::Reference: {
        Components::GameItemContextBase* referenced = context.ReferencedGameItemContextBase.get();
        if (!referenced)
            return nullptr;
        // Depth counts the links already followed, so a chain of 32 references still resolves and
        // a 33rd is refused.
        if (depth >= MaximumReferenceDepth) {
            Debugging::MyDebug::LogErrorF("{0}: its game item context references form a loop; no item is used.",
                                          holderName);
            return nullptr;
        }
        const GameItemContext& inner = referenced->Context;
        // Tested on the referenced context, not the caller's, and before its manager is fetched.
        if (KeepsItsItem(inner.ContextMode) && referenced->CachedGameItem())
            return referenced->CachedGameItem();
        GameItem* item =
            Resolve(inner, referenced->GetIBaseGameItemManager(), referenced->gameObject()->name(), depth + 1);
        // Null is passed on too: after a loop error, each component on the unwinding path receives
        // null.
        referenced->SetGameItem(item);
        return item;
    }
    }
    // Reached only by a mode value outside the four cases.
    return nullptr;
}

GameItemContext::ContextModeType GameItemContext::GetReferencedContextMode() const
{
    const GameItemContext* context = this;
    // The inclusive bound checks 33 contexts, the start plus 32 links, matching the limit in
    // Resolve.
    for (int32_t depth = 0; depth <= MaximumReferenceDepth; ++depth) {
        if (context->ContextMode != ContextModeType::Reference)
            return context->ContextMode;
        const Components::GameItemContextBase* referenced = context->ReferencedGameItemContextBase.get();
        // Reference as a result means that no final mode was found, through a missing link or a
        // loop.
        if (!referenced)
            return ContextModeType::Reference;
        context = &referenced->Context;
    }
    Debugging::MyDebug::LogError("Game item context references form a loop.");
    return ContextModeType::Reference;
}

void GameItemContext::RegisterType(Engine::TypeRegistry& registry)
{
    using Mode = ContextModeType;
    registry.Enum<Mode>("Brantel.GameStructure.GameItems.ObjectModel.GameItemContext.ContextModeType",
                        {{"Selected", Mode::Selected},
                         {"ByNumber", Mode::ByNumber},
                         {"FromLoop", Mode::FromLoop},
                         {"Reference", Mode::Reference}});
}

} // namespace Brantel::GameStructure::GameItems::ObjectModel
