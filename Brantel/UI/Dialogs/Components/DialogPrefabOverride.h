#pragma once
// A dialog template that takes precedence over the resources folder for one template name.

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"

#include <string>

namespace Engine {
template <class R>
class RecordFields;
} // namespace Engine

namespace Brantel::UI::Dialogs::Components {

struct DialogPrefabOverride {
    /// A template name as passed to the dialog manager ("GeneralMessage").
    std::string Path;
    /// The template used instead; unset leaves the resources folder in charge.
    Engine::Ref<Engine::GameObject> Prefab;

    static void DescribeFields(Engine::RecordFields<DialogPrefabOverride>& fields);
};

} // namespace Brantel::UI::Dialogs::Components
