/*
 * Registers the two fields of an override entry, Path and Prefab, under the names reflection knows
 * them by.
 */
#include "Brantel/UI/Dialogs/Components/DialogPrefabOverride.h"

#include "Engine/Reflection/FieldInfo.h"

namespace Brantel::UI::Dialogs::Components {

void DialogPrefabOverride::DescribeFields(Engine::RecordFields<DialogPrefabOverride>& fields)
{
    fields.Field("Path", &DialogPrefabOverride::Path).Field("Prefab", &DialogPrefabOverride::Prefab);
}

} // namespace Brantel::UI::Dialogs::Components
