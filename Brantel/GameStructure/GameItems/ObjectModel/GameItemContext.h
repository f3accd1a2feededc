#pragma once
// Which game item a component, action or condition works on, as the designer chose it: the
// selected one, one by number, the one an enumeration stands on, or another component's.

#include "Brantel/GameStructure/GameItems/ObjectModel/IBaseGameItemManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/FieldInfo.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::GameItems::Components {
class GameItemContextBase;
}

namespace Brantel::GameStructure::GameItems::ObjectModel {

class GameItem;

class GameItemContext {
public:
    enum class ContextModeType : int32_t { Selected = 0, ByNumber = 1, FromLoop = 2, Reference = 3 };

    ContextModeType ContextMode = ContextModeType::Selected;
    /// The item number for ByNumber.
    int32_t Number = 0;
    /// The component whose item Reference uses.
    Engine::Ref<Components::GameItemContextBase> ReferencedGameItemContextBase;

    /// Resolves `context` against `manager` (none: no item). A Reference uses the referenced
    /// component's cache for ByNumber and FromLoop, else resolves it there and fills its cache.
    /// `holderName` names the holder in diagnostics only.
    static GameItem* GetGameItemFromContextReference(const GameItemContext& context, IBaseGameItemManager* manager,
                                                     const std::string& holderName);
    /// The mode at the end of the Reference chain. A missing reference yields Reference; so does
    /// a chain that loops back on itself (logged).
    ContextModeType GetReferencedContextMode() const;

    /// Scene files write {"ContextMode": .., "Number": .., "ReferencedGameItemContextBase": {"ref": ..}}.
    static void DescribeFields(Engine::RecordFields<GameItemContext>& fields)
    {
        fields.Field("ContextMode", &GameItemContext::ContextMode)
            .Field("Number", &GameItemContext::Number)
            .Field("ReferencedGameItemContextBase", &GameItemContext::ReferencedGameItemContextBase);
    }

    /// Registers ContextModeType.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    static GameItem* Resolve(const GameItemContext& context, IBaseGameItemManager* manager,
                             const std::string& holderName, int32_t depth);
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
