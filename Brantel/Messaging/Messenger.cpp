/*
 * Stores listeners in lists indexed by message key and delivers queued messages through Deliver.
 * All of it sits in a State separate from the bus, so a listener can destroy the bus while a
 * delivery is still walking a list.
 */
#include "Brantel/Messaging/Messenger.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Brantel::Messaging {

void Messenger::FreeOrphan(State& state) { delete &state; }

void Messenger::DropDeadListener(ListenerList& list, size_t index, const BaseMessage& message)
{
    Engine::Log::Warning("A " + message.Name() +
                         " listener's object was destroyed without removing the listener; it is dropped.");
    // The next entry moves into this index, so Deliver tests the same position again.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

Messenger::Messenger() : m_state(new State) {}

Messenger::~Messenger()
{
    // A delivery is still running; the last DeliveryScope to end frees the state.
    if (m_state->deliveries > 0)
        m_state->orphaned = true;
    else
        delete m_state;
}

void Messenger::AddListener(const MessageNames::Entry& name, const MessageListenerDelegate& listener)
{
    if (!listener) {
        Engine::Log::Error("An empty listener for " + name.name + " was not added: there is nothing to call.");
        return;
    }
    auto& lists = m_state->listeners;
    // Key 5 in an empty table makes six slots; FindList reads the unfilled ones as no list.
    if (name.key >= lists.size())
        lists.resize(name.key + 1);
    if (!lists[name.key])
        lists[name.key] = std::make_unique<ListenerList>();
    lists[name.key]->push_back(listener);
}

void Messenger::RemoveListener(const MessageNames::Entry& name, const MessageListenerDelegate& listener)
{
    ListenerList* list = m_state->FindList(name.key);
    if (!list)
        return;
    auto it = std::find(list->begin(), list->end(), listener);
    if (it != list->end())
        list->erase(it);
}

bool Messenger::QueueMessage(std::unique_ptr<BaseMessage> message)
{
    if (!message || !m_state->FindList(message->NameKey()))
        return false;
    m_state->queue.push_back(std::move(message));
    return true;
}

void Messenger::ProcessQueue()
{
    // Only the state is used from here on: a listener may destroy this bus.
    State& state = *m_state;
    // Keeps the count above zero between messages, so the scope inside Deliver cannot free the
    // state before the loop reads orphaned again.
    DeliveryScope scope(state);
    while (!state.orphaned && !state.queue.empty()) {
        // Taken off the queue before delivery, so neither a nested ProcessQueue nor a call after
        // an exception delivers it twice.
        std::unique_ptr<BaseMessage> message = std::move(state.queue.front());
        state.queue.pop_front();
        Deliver(state, *message);
    }
}

size_t Messenger::ListenerCount(const std::type_info& messageType) const
{
    // A type not seen before gets a new key here, but no list.
    const ListenerList* list = m_state->FindList(MessageNames::Of(messageType).key);
    return list ? list->size() : 0;
}

bool Messenger::HasListenerList(const std::type_info& messageType) const
{
    return m_state->FindList(MessageNames::Of(messageType).key) != nullptr;
}

} // namespace Brantel::Messaging
