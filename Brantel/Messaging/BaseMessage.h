#pragma once
// Base of every message on the bus. A message is keyed by its short run-time class name.

#include "Brantel/Messaging/MessageNames.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Brantel::Messaging {

class BaseMessage {
public:
    enum class SendModeType : int32_t { SendToAll = 0, SendToFirst = 1 };

    BaseMessage() = default;
    BaseMessage(const BaseMessage& other) : SendMode(other.SendMode) {}
    BaseMessage& operator=(const BaseMessage& other)
    {
        SendMode = other.SendMode;
        return *this;
    }
    virtual ~BaseMessage() = default;

    /// The class name of the object's run-time class, without namespace: the bus key.
    /// Worked out on first use (a base constructor cannot see the derived class) and kept.
    const std::string& Name() const { return Entry().name; }
    /// The bus's number for Name() (see MessageNames).
    uint32_t NameKey() const { return Entry().key; }

    /// Debug text of the message; messages without fields of their own give their Name().
    virtual std::string ToString() const;

    // Messages are made and dropped every frame: small ones come from a per-thread pool of
    // recycled blocks rather than the general heap (not in sanitizer builds, which must see
    // every allocation).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    /// SendToAll: every listener is called; SendToFirst: delivery stops at the first that handles it.
    SendModeType SendMode = SendModeType::SendToAll;

private:
    friend class Messenger;

    const MessageNames::Entry& Entry() const
    {
        if (!m_name)
            m_name = &MessageNames::Of(typeid(*this));
        return *m_name;
    }
    mutable const MessageNames::Entry* m_name = nullptr;
};

/// What listeners are registered for: a class derived from BaseMessage.
template <class T>
concept MessageType = std::derived_from<T, BaseMessage>;

} // namespace Brantel::Messaging
