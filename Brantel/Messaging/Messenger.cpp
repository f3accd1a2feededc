#include "Brantel/Messaging/Messenger.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Brantel::Messaging {

// Counts the deliveries walking a state; the last one out frees a state whose bus is gone.
class Messenger::DeliveryScope {
public:
    explicit DeliveryScope(State& state) : m_state(state) { ++m_state.deliveries; }
    ~DeliveryScope()
    {
        if (--m_state.deliveries == 0 && m_state.orphaned) [[unlikely]]
            FreeOrphan(m_state);
    }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

    // Out of the delivery loop, with the dead-listener warning below: both are rare, and kept
    // inline they made every delivery save and restore registers for them.
    [[gnu::noinline]] static void FreeOrphan(State& state) { delete &state; }

private:
    State& m_state;
};

namespace {

[[gnu::noinline]] void DropDeadListener(std::vector<MessageListenerDelegate>& list, size_t index,
                                        const BaseMessage& message)
{
    Engine::Log::Warning("A " + message.Name() +
                         " listener's object was destroyed without removing the listener; it is dropped.");
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace

Messenger::Messenger() : m_state(new State) {}

Messenger::~Messenger()
{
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

bool Messenger::Deliver(State& state, BaseMessage& message)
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

void Messenger::ProcessQueue()
{
    // Only the state is used from here on: a listener may destroy this bus.
    State& state = *m_state;
    DeliveryScope scope(state);
    while (!state.orphaned && !state.queue.empty()) {
        std::unique_ptr<BaseMessage> message = std::move(state.queue.front());
        state.queue.pop_front();
        Deliver(state, *message);
    }
}

size_t Messenger::ListenerCount(const std::type_info& messageType) const
{
    const ListenerList* list = m_state->FindList(MessageNames::Of(messageType).key);
    return list ? list->size() : 0;
}

bool Messenger::HasListenerList(const std::type_info& messageType) const
{
    return m_state->FindList(MessageNames::Of(messageType).key) != nullptr;
}

} // namespace Brantel::Messaging
