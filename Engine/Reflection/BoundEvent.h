#pragma once
// An event a designer wires up in a file: an ordered list of calls, each naming a target object,
// a component type on it (or the game object itself) and a registered method, with an optional
// argument. Code may add listeners too; they run after the bound calls and are not saved or
// copied.
//
// In files: "onClick": [{"target": {"ref": 4}, "component": "Engine.GameObject",
//                        "method": "SetActive", "argument": false}]

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/FieldCodec.h"
#include "Engine/Reflection/FieldShape.h"
#include "Engine/Reflection/MethodInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

struct BoundCall {
    Ref<Object> target;
    /// Registry name of the component type on the target's game object, or of GameObject.
    std::string component;
    std::string method;
    MethodArgument argument;
};

class BoundEvent {
public:
    BoundEvent() = default;
    /// Copies the bound calls only; listeners added by code stay with the original.
    BoundEvent(const BoundEvent& other) : m_calls(other.m_calls) {}
    BoundEvent& operator=(const BoundEvent& other)
    {
        m_calls = other.m_calls;
        return *this;
    }

    const std::vector<BoundCall>& calls() const { return m_calls; }
    std::vector<BoundCall>& calls() { return m_calls; }
    void AddCall(BoundCall call) { m_calls.push_back(std::move(call)); }

    int32_t AddListener(std::function<void()> listener) { return m_listeners.Add(std::move(listener)); }
    void RemoveListener(int32_t id) { m_listeners.Remove(id); }
    void RemoveAllListeners() { m_listeners.Clear(); }

    /// Runs the bound calls in order, then the listeners. A call whose target is gone is
    /// skipped; one whose component or method cannot be found is logged and skipped.
    void Invoke();
    /// As Invoke, but each bound call that stores no argument of its own receives `argument`:
    /// the value the event is raised with (the other object of a contact, say).
    void Invoke(const MethodArgument& argument);

private:
    std::vector<BoundCall> m_calls;
    Event<> m_listeners;
};

template <>
struct FieldCodec<BoundEvent> {
    static constexpr bool kHasRefs = true;
    static bool Read(const Json& j, BoundEvent& v, ReadContext& ctx);
    static bool Read(const JsonView& j, BoundEvent& v, ReadContext& ctx);
    static Json Write(const BoundEvent& v, WriteContext& ctx);
    static void VisitRefs(BoundEvent& v, const RefVisitor& visit);
};

template <>
struct FieldShapeOf<BoundEvent> {
    static FieldShape Make()
    {
        FieldShape s;
        s.kind = FieldShape::Kind::BoundEvent;
        return s;
    }
};

} // namespace Engine
