#pragma once
// The message bus: listeners per message class name, immediate delivery and a first-in
// first-out queue. Delivery is re-entrant; a listener may add or remove listeners and trigger
// or queue messages while it runs, and may even destroy the bus: the delivery in progress then
// finishes and the queue goes with the bus.

#include "Brantel/GameObjects/AnchoredRef.h"
#include "Brantel/Messaging/BaseMessage.h"
#include "Brantel/Messaging/MessageListenerDelegate.h"

#include <deque>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Brantel::Messaging {

class Messenger {
public:
    Messenger();
    ~Messenger();
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    /// What holders that do not own the bus keep: it reads as none once the bus is destroyed.
    GameObjects::AnchoredRef<Messenger> Handle() { return m_anchor.RefTo(this); }

    /// Appends `listener` to the list of the short class name of `messageType` (creating the
    /// list when there is none). An equal listener already there gets a second entry. An empty
    /// listener is refused with an error.
    void AddListener(const std::type_info& messageType, const MessageListenerDelegate& listener)
    {
        AddListener(MessageNames::Of(messageType), listener);
    }
    template <MessageType T>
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
    template <MessageType T>
    void RemoveListener(const MessageListenerDelegate& listener)
    {
        RemoveListener(MessageNames::Of<T>(), listener);
    }

    /// Takes the message for the next ProcessQueue when a list (even an empty one) exists for
    /// its name and returns true; otherwise drops it and returns false.
    bool QueueMessage(std::unique_ptr<BaseMessage> message);
    /// As QueueMessage for a new T made from `args`, except that the T is only made when a list
    /// exists: most changes are announced with nobody listening, and a message that would be
    /// dropped at once is not worth building.
    template <MessageType T, class... Args>
    bool QueueNew(Args&&... args)
    {
        const MessageNames::Entry& name = MessageNames::Of<T>();
        if (!m_state->FindList(name.key))
            return false;
        auto message = std::make_unique<T>(std::forward<Args>(args)...);
        message->m_name = &name; // exactly a T, so its name is known without asking
        m_state->queue.push_back(std::move(message));
        return true;
    }

    /// Delivers now, in list order; a SendToFirst message stops at the first listener that
    /// answers true. False when no list exists for the message's name. A listener's exception
    /// ends the delivery and reaches the caller. A listener whose engine object has been
    /// destroyed is skipped and dropped, with a warning naming the message type.
    bool TriggerMessage(BaseMessage& message) { return Deliver(*m_state, message); }

    /// Delivers queued messages oldest first, including those queued meanwhile. If a listener
    /// throws, the exception reaches the caller and the messages not yet taken stay queued.
    /// If a listener destroys the bus, the current message still reaches the rest of its list.
    void ProcessQueue();

    /// Messages waiting for ProcessQueue.
    size_t QueuedCount() const { return m_state->queue.size(); }
    /// Entries in the list for `messageType` (0 when there is no list).
    size_t ListenerCount(const std::type_info& messageType) const;
    /// Whether a list exists for the short class name of `messageType`.
    bool HasListenerList(const std::type_info& messageType) const;

private:
    using ListenerList = std::vector<MessageListenerDelegate>;

    // Everything a delivery walks, kept apart from the bus object so that a listener that
    // destroys the bus does not pull the lists from under the delivery: the last delivery to
    // finish frees it then.
    struct State {
        ListenerList* FindList(uint32_t key) const { return key < listeners.size() ? listeners[key].get() : nullptr; }
        // Indexed by MessageNames key. Each list lives on its own, so it stays where it is while
        // it is walked even if other lists are created meanwhile.
        std::vector<std::unique_ptr<ListenerList>> listeners;
        std::deque<std::unique_ptr<BaseMessage>> queue;
        int32_t deliveries = 0;
        bool orphaned = false;
    };

    // Counts the deliveries walking a state; the last one out frees a state whose bus is gone.
    class DeliveryScope {
    public:
        explicit DeliveryScope(State& state) : m_state(state) { ++m_state.deliveries; }
        ~DeliveryScope()
        {
            if (--m_state.deliveries == 0 && m_state.orphaned) [[unlikely]]
                FreeOrphan(m_state);
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        State& m_state;
    };

    // In the header so that a trigger is one call (the listener's), not two: the walk is small,
    // and TriggerMessage has a single caller in the framework. The rare paths stay out of line,
    // where they cost the loop no saved registers.
    static bool Deliver(State& state, BaseMessage& message)
    {
        ListenerList* list = state.FindList(message.NameKey());
        if (!list)
            return false;
        DeliveryScope scope(state);
        // The list itself is walked and its end read at every step: entries added during the
        // delivery are reached, entries removed at or before the current one shift the rest. A
        // dropped dead entry does not advance the walk, so the entry after it is not skipped.
        // (Compared as positions, not counts: a count of 40-byte entries costs a division.)
        for (size_t i = 0; list->begin() + static_cast<std::ptrdiff_t>(i) != list->end();) {
            const MessageListenerDelegate& listener = (*list)[i];
            if (!listener.IsTargetAlive()) [[unlikely]] {
                DropDeadListener(*list, i, message);
                continue;
            }
            if (listener(message) && message.SendMode == BaseMessage::SendModeType::SendToFirst)
                break;
            ++i;
        }
        return true;
    }
    [[gnu::noinline]] static void FreeOrphan(State& state);
    [[gnu::noinline]] static void DropDeadListener(ListenerList& list, size_t index, const BaseMessage& message);

    void AddListener(const MessageNames::Entry& name, const MessageListenerDelegate& listener);
    void RemoveListener(const MessageNames::Entry& name, const MessageListenerDelegate& listener);

    State* m_state;
    GameObjects::LifetimeAnchor m_anchor;
};

} // namespace Brantel::Messaging
