#pragma once
// The message bus: listeners per message class name, immediate delivery and a first-in
// first-out queue. Delivery is re-entrant; a listener may add or remove listeners and trigger
// or queue messages while it runs.

#include "Brantel/Messaging/BaseMessage.h"
#include "Brantel/Messaging/MessageListenerDelegate.h"

#include <deque>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Brantel::Messaging {

class Messenger {
public:
    Messenger() = default;
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    /// Appends `listener` to the list of the short class name of `messageType` (creating the
    /// list when there is none). An equal listener already there gets a second entry.
    void AddListener(const std::type_info& messageType, const MessageListenerDelegate& listener)
    {
        AddListener(MessageNames::Of(messageType), listener);
    }
    template <class T>
    void AddListener(const MessageListenerDelegate& listener)
    {
        AddListener(MessageNames::Of<T>(), listener);
    }

    /// Removes the first entry equal to `listener`; nothing happens when there is none.
    /// A list stays known even when it becomes empty.
    void RemoveListener(const std::type_info& messageType, const MessageListenerDelegate& listener)
    {
        RemoveListener(MessageNames::Of(messageType), listener);
    }
    template <class T>
    void RemoveListener(const MessageListenerDelegate& listener)
    {
        RemoveListener(MessageNames::Of<T>(), listener);
    }

    /// Takes the message for the next ProcessQueue when a list (even an empty one) exists for
    /// its name and returns true; otherwise drops it and returns false.
    bool QueueMessage(std::unique_ptr<BaseMessage> message);

    /// Delivers now, in list order; a SendToFirst message stops at the first listener that
    /// answers true. False when no list exists for the message's name. A listener's exception
    /// ends the delivery and reaches the caller.
    bool TriggerMessage(BaseMessage& message);

    /// Delivers queued messages oldest first, including those queued meanwhile. If a listener
    /// throws, the exception reaches the caller and the messages not yet taken stay queued.
    void ProcessQueue();

    /// Messages waiting for ProcessQueue.
    size_t QueuedCount() const { return m_queue.size(); }
    /// Entries in the list for `messageType` (0 when there is no list).
    size_t ListenerCount(const std::type_info& messageType) const;
    /// Whether a list exists for the short class name of `messageType`.
    bool HasListenerList(const std::type_info& messageType) const;

private:
    using ListenerList = std::vector<MessageListenerDelegate>;

    void AddListener(const MessageNames::Entry& name, const MessageListenerDelegate& listener);
    void RemoveListener(const MessageNames::Entry& name, const MessageListenerDelegate& listener);
    ListenerList* FindList(uint32_t key) const { return key < m_listeners.size() ? m_listeners[key].get() : nullptr; }

    // Indexed by MessageNames key. Each list lives on its own, so it stays where it is while
    // it is walked even if other lists are created meanwhile.
    std::vector<std::unique_ptr<ListenerList>> m_listeners;
    std::deque<std::unique_ptr<BaseMessage>> m_queue;
};

} // namespace Brantel::Messaging
