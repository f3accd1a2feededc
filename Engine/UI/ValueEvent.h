#pragma once
// A designer-bound event that also hands a value to code listeners (slider value, toggle
// state, chosen option). Bound calls use their own stored argument, as in the files.

#include "Engine/Core/Event.h"
#include "Engine/Reflection/BoundEvent.h"

#include <functional>

namespace Engine {

template <class T>
class ValueEvent : public BoundEvent {
public:
    using BoundEvent::AddListener;
    using BoundEvent::RemoveListener;

    /// A code listener that receives the new value; returns an id for RemoveValueListener.
    int32_t AddListener(std::function<void(T)> listener) { return m_valueListeners.Add(std::move(listener)); }
    void RemoveValueListener(int32_t id) { m_valueListeners.Remove(id); }
    void RemoveAllListeners()
    {
        BoundEvent::RemoveAllListeners();
        m_valueListeners.Clear();
    }

    /// Bound calls, argument-less listeners, then value listeners.
    void Invoke(T value)
    {
        BoundEvent::Invoke();
        m_valueListeners.Invoke(value);
    }

private:
    Event<T> m_valueListeners;
};

template <class T>
struct FieldCodec<ValueEvent<T>> : FieldCodec<BoundEvent> {};
template <class T>
struct FieldShapeOf<ValueEvent<T>> : FieldShapeOf<BoundEvent> {};

} // namespace Engine
