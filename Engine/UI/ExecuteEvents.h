#pragma once
// Delivery of UI events: to every live, enabled component of an object that implements the
// interface, or to the first object up the hierarchy that has one.

#include "Engine/Core/GameObject.h"
#include "Engine/UI/ComponentCast.h"

#include <functional>

namespace Engine {

namespace ExecuteEvents {

template <class I>
bool CanHandle(const GameObject* go)
{
    if (!go)
        return false;
    for (const auto& c : go->components()) {
        if (c->IsMarkedForDestruction() || !ComponentCast<I>(c.get()))
            continue;
        const auto* b = ComponentCast<Behaviour>(c.get());
        if (!b || b->isActiveAndEnabled())
            return true;
    }
    return false;
}

/// Calls `fn` on each handler of `go`; true when there was one.
template <class I>
bool Execute(GameObject* go, const std::function<void(I&)>& fn)
{
    if (!go)
        return false;
    Ref<GameObject> guard(go);
    std::vector<Ref<Component>> handlers;
    for (const auto& c : go->components())
        if (ComponentCast<I>(c.get()))
            handlers.emplace_back(c.get());
    bool any = false;
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        if (!c || c->IsMarkedForDestruction())
            continue;
        const auto* b = ComponentCast<Behaviour>(c);
        if (b && !b->isActiveAndEnabled())
            continue;
        fn(*ComponentCast<I>(c));
        any = true;
        if (!guard)
            break;
    }
    return any;
}

/// The first object from `go` upwards that handles I, or none.
template <class I>
GameObject* GetEventHandler(GameObject* go)
{
    for (GameObject* g = go; g; g = g->parentObject())
        if (CanHandle<I>(g))
            return g;
    return nullptr;
}

/// Sends to the first handler up the hierarchy; returns the object that took it.
template <class I>
GameObject* ExecuteHierarchy(GameObject* go, const std::function<void(I&)>& fn)
{
    GameObject* handler = GetEventHandler<I>(go);
    if (handler)
        Execute<I>(handler, fn);
    return handler;
}

} // namespace ExecuteEvents

} // namespace Engine
