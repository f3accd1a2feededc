/*
 * Looks up a method by name on a snapshot of an object's components, calls it wherever it is
 * found, and remembers unanswered names so they are logged once.
 */
#include "Engine/Animation/AnimationEvents.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

#include <set>
#include <utility>

namespace Engine::AnimationEvents {

namespace {
std::set<std::pair<int32_t, std::string>>& Reported()
{
    static ProcessState<std::set<std::pair<int32_t, std::string>>> reported;
    return *reported;
}
} // namespace

bool Send(GameObject* target, const std::string& function, const MethodArgument& argument)
{
    if (!target)
        return false;
    Ref<GameObject> guard(target);
    // Held as references in a separate list, because a receiver may add or remove components while
    // the loop runs.
    std::vector<Ref<Component>> components;
    for (const auto& c : target->components())
        components.emplace_back(c.get());
    const TypeRegistry& registry = TypeRegistry::Current();
    bool received = false;
    for (const Ref<Component>& ref : components) {
        Component* c = ref.get();
        if (!c || c->IsMarkedForDestruction())
            continue;
        const TypeInfo* info = registry.TypeOf(*c);
        const MethodInfo* method = info ? info->FindMethod(function) : nullptr;
        if (!method)
            continue;
        method->invoke(*c, argument);
        received = true;
        // A receiver may have destroyed the target; the remaining components are then skipped.
        if (!guard)
            break;
    }
    // insert reports true only for a new pair, so a repeated miss stays quiet.
    if (!received && guard && Reported().insert({target->GetInstanceID(), function}).second)
        Log::Error(fmt::format("Animation event '{}' on '{}' has no receiver", function, target->name()));
    return received;
}

} // namespace Engine::AnimationEvents
