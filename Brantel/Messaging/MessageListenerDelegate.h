#pragma once
// A bus listener: a method of an object (or a plain function) taking a message and answering
// whether it handled it. Member listeners are bound as member pointers, nothing is allocated.
// Two delegates are equal when they call the same method on the same object. A listener on an
// engine object also keeps that object's handle, so the bus can tell when it has been destroyed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstring>
#include <type_traits>

namespace Brantel::Messaging {

class MessageListenerDelegate {
public:
    using Function = bool (*)(BaseMessage&);

    /// An empty delegate; calling it is an error (check with operator bool).
    MessageListenerDelegate() = default;

    /// Calls `function(message)`.
    MessageListenerDelegate(Function function) : m_thunk(&CallFunction)
    {
        static_assert(sizeof(Function) <= sizeof(MethodBytes));
        std::memcpy(m_method.bytes, &function, sizeof function);
    }

    /// Calls `(object->*method)(message)`. An object that is not an engine object must outlive
    /// its registration; an engine object that does not is skipped by the bus.
    template <class C>
    MessageListenerDelegate(C* object, bool (C::*method)(BaseMessage&))
        : m_object(const_cast<std::remove_cv_t<C>*>(object)), m_thunk(&CallMethod<C>), m_target(TargetOf(object))
    {
        static_assert(sizeof(method) <= sizeof(MethodBytes), "member pointer larger than expected");
        std::memcpy(m_method.bytes, &method, sizeof method);
    }

    /// Calls `(object->*Method)(message)` with the method bound at compile time, so the call
    /// costs one indirect jump. Equal to the delegate made from the same object and method at
    /// run time.
    template <auto Method, class C>
    static MessageListenerDelegate Bind(C* object)
    {
        static_assert(std::is_member_function_pointer_v<decltype(Method)>, "Bind takes a member function");
        MessageListenerDelegate d(object, Method);
        d.m_thunk = &CallBound<std::remove_cv_t<C>, Method>;
        return d;
    }

    /// Calls the listener; true when it handled the message.
    bool operator()(BaseMessage& message) const { return m_thunk(m_object, m_method, message); }

    explicit operator bool() const { return m_thunk != nullptr; }

    /// False once the engine object the listener is called on has been destroyed; always true
    /// for other objects and plain functions.
    bool IsTargetAlive() const { return m_target.index == 0 || Engine::ObjectTable::Resolve(m_target) != nullptr; }

    /// The object the listener is called on (null for plain functions).
    void* Target() const { return m_object; }

    friend bool operator==(const MessageListenerDelegate& a, const MessageListenerDelegate& b)
    {
        // The thunk is not compared: a method bound at compile time and the same method given
        // at run time are one listener.
        return a.m_object == b.m_object && a.m_target == b.m_target &&
               (a.m_thunk == nullptr) == (b.m_thunk == nullptr) &&
               std::memcmp(a.m_method.bytes, b.m_method.bytes, sizeof a.m_method.bytes) == 0;
    }

private:
    // Room for a member pointer of any class (two words in the common C++ ABIs).
    struct MethodBytes {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
    };
    using Thunk = bool (*)(void*, const MethodBytes&, BaseMessage&);

    static bool CallFunction(void*, const MethodBytes& stored, BaseMessage& message)
    {
        Function function;
        std::memcpy(&function, stored.bytes, sizeof function);
        return function(message);
    }

    // Reads the member pointer before the call: the stored entry may move while it runs.
    template <class C>
    static bool CallMethod(void* object, const MethodBytes& stored, BaseMessage& message)
    {
        bool (C::*method)(BaseMessage&);
        std::memcpy(&method, stored.bytes, sizeof method);
        return (static_cast<C*>(object)->*method)(message);
    }

    template <class C>
    static Engine::ObjectHandle TargetOf(const C* object)
    {
        if constexpr (std::is_base_of_v<Engine::Object, C>) {
            return object ? static_cast<const Engine::Object*>(object)->handle() : Engine::ObjectHandle{};
        } else if constexpr (std::is_polymorphic_v<C>) {
            const auto* owner = dynamic_cast<const Engine::Object*>(object);
            return owner ? owner->handle() : Engine::ObjectHandle{};
        } else {
            return {};
        }
    }

    template <class C, auto Method>
    static bool CallBound(void* object, const MethodBytes&, BaseMessage& message)
    {
        return (static_cast<C*>(object)->*Method)(message);
    }

    void* m_object = nullptr;
    Thunk m_thunk = nullptr;
    Engine::ObjectHandle m_target;
    MethodBytes m_method;
};

} // namespace Brantel::Messaging
