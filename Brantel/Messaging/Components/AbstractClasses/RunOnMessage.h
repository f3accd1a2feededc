#pragma once
// Base of the scene components that react to one (or two) kinds of bus message. The listener
// is added and removed at the points SubscribeType names; whatever the mode, a listener still on
// the bus is taken off when the component is destroyed, so it never outlives its component.
//
// Derived classes implement RunMethod and may override the life-cycle calls; an override calls
// the base version first.

#include "Brantel/Messaging/BaseMessage.h"
#include "Brantel/Messaging/Components/AbstractClasses/MessageListenerSlot.h"
#include "Brantel/Messaging/Components/AbstractClasses/RunOnMessageAttribute.h"
#include "Engine/Core/Behaviour.h"

#include <type_traits>
#include <typeinfo>

namespace Brantel::Messaging::Components::AbstractClasses {

/// Listens for T1 and T2; see the single-type form below for the common case.
template <class T1, class T2 = void>
class RunOnMessage : public Engine::MonoBehaviour {
    static_assert(std::is_base_of_v<BaseMessage, T1> && std::is_base_of_v<BaseMessage, T2>,
                  "RunOnMessage listens for message classes");

public:
    /// Set on creation from the message classes' attribute (the first one's, then the second's).
    SubscribeTypeOptions SubscribeType = ModeOf();

    /// Whether the last attempt to add each listener found a game manager.
    bool FirstListenerAdded() const { return m_first.Added(); }
    bool SecondListenerAdded() const { return m_second.Added(); }

    void Awake() override
    {
        if (SubscribeType == SubscribeTypeOptions::AwakeDestroy)
            AddListeners();
    }
    void Start() override
    {
        if (SubscribeType == SubscribeTypeOptions::StartDestroy)
            AddListeners();
    }
    void OnEnable() override
    {
        if (SubscribeType == SubscribeTypeOptions::EnableDisable)
            AddListeners();
    }
    void OnDisable() override
    {
        if (SubscribeType == SubscribeTypeOptions::EnableDisable)
            RemoveListeners();
    }
    void OnDestroy() override { RemoveListeners(); }

    /// Handles a T1 (none when the message delivered is not one); true when handled.
    virtual bool RunMethod(T1* message) = 0;
    /// Handles a T2 (none when the message delivered is not one); true when handled.
    virtual bool RunMethod(T2* message) = 0;

private:
    static constexpr SubscribeTypeOptions ModeOf()
    {
        if constexpr (SubscribeTypeFor<T1>() != SubscribeTypeOptions::EnableDisable)
            return SubscribeTypeFor<T1>();
        else
            return SubscribeTypeFor<T2>();
    }

    bool OnFirst(BaseMessage& message) { return RunMethod(dynamic_cast<T1*>(&message)); }
    bool OnSecond(BaseMessage& message) { return RunMethod(dynamic_cast<T2*>(&message)); }
    MessageListenerDelegate FirstListener() { return MessageListenerDelegate::Bind<&RunOnMessage::OnFirst>(this); }
    MessageListenerDelegate SecondListener() { return MessageListenerDelegate::Bind<&RunOnMessage::OnSecond>(this); }

    void AddListeners()
    {
        m_first.Add(typeid(T1), FirstListener());
        m_second.Add(typeid(T2), SecondListener());
    }
    void RemoveListeners()
    {
        m_first.Remove(typeid(T1), FirstListener());
        m_second.Remove(typeid(T2), SecondListener());
    }

    MessageListenerSlot m_first;
    MessageListenerSlot m_second;
};

/// Listens for T.
template <class T>
class RunOnMessage<T, void> : public Engine::MonoBehaviour {
    static_assert(std::is_base_of_v<BaseMessage, T>, "RunOnMessage listens for message classes");

public:
    /// Set on creation from T's attribute: EnableDisable unless T declares another mode.
    SubscribeTypeOptions SubscribeType = SubscribeTypeFor<T>();

    /// Whether the last attempt to add the listener found a game manager.
    bool ListenerAdded() const { return m_listener.Added(); }

    void Awake() override
    {
        if (SubscribeType == SubscribeTypeOptions::AwakeDestroy)
            AddListener();
    }
    void Start() override
    {
        if (SubscribeType == SubscribeTypeOptions::StartDestroy)
            AddListener();
    }
    void OnEnable() override
    {
        if (SubscribeType == SubscribeTypeOptions::EnableDisable)
            AddListener();
    }
    void OnDisable() override
    {
        if (SubscribeType == SubscribeTypeOptions::EnableDisable)
            RemoveListener();
    }
    void OnDestroy() override { RemoveListener(); }

    /// Handles a T (none when the message delivered is not one); true when handled.
    virtual bool RunMethod(T* message) = 0;

private:
    bool OnMessage(BaseMessage& message) { return RunMethod(dynamic_cast<T*>(&message)); }
    MessageListenerDelegate Listener() { return MessageListenerDelegate::Bind<&RunOnMessage::OnMessage>(this); }

    void AddListener() { m_listener.Add(typeid(T), Listener()); }
    void RemoveListener() { m_listener.Remove(typeid(T), Listener()); }

    MessageListenerSlot m_listener;
};

} // namespace Brantel::Messaging::Components::AbstractClasses
