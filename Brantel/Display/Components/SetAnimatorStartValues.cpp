/*
 * Copies two parallel lists, names and integers, into the animator once in Awake; changing the
 * lists afterwards has no effect on it.
 */
#include "Brantel/Display/Components/SetAnimatorStartValues.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <algorithm>

namespace Brantel::Display::Components {

void SetAnimatorStartValues::Awake()
{
    auto* animator = GetComponent<Engine::Animator>();
    // Returns before the lengths are compared, so mismatched lists go unreported when there is no
    // animator.
    if (!animator)
        return;
    // The shorter list sets the count, which keeps both indexes in range. Three names and two
    // values apply two pairs and log the warning; surplus values are ignored in the same way as
    // surplus names.
    const size_t pairs = std::min(IntValueNames.size(), IntValueValues.size());
    for (size_t i = 0; i < pairs; ++i)
        animator->SetInteger(IntValueNames[i], IntValueValues[i]);
    if (IntValueNames.size() != IntValueValues.size())
        Engine::Log::Warning("SetAnimatorStartValues on " + gameObject()->name() + " has " +
                                 std::to_string(IntValueNames.size()) + " names and " +
                                 std::to_string(IntValueValues.size()) + " values; only whole pairs are applied",
                             this);
}

void SetAnimatorStartValues::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SetAnimatorStartValues, Engine::MonoBehaviour>("Brantel.Display.Components.SetAnimatorStartValues")
        .Field("IntValueNames", &SetAnimatorStartValues::IntValueNames)
        .Field("IntValueValues", &SetAnimatorStartValues::IntValueValues);
}

} // namespace Brantel::Display::Components
