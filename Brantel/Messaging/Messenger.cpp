#include "Brantel/Messaging/Messenger.h"

#include <algorithm>

namespace Brantel::Messaging {

void Messenger::AddListener(const MessageNames::Entry& name, const MessageListenerDelegate& listener)
{
    if (name.key >= m_listeners.size())
        m_listeners.resize(name.key + 1);
    if (!m_listeners[name.key])
        m_listeners[name.key] = std::make_unique<ListenerList>();
    m_listeners[name.key]->push_back(listener);
}

void Messenger::RemoveListener(const MessageNames::Entry& name, const MessageListenerDelegate& listener)
{
    ListenerList* list = FindList(name.key);
    if (!list)
        return;
    auto it = std::find(list->begin(), list->end(), listener);
    if (it != list->end())
        list->erase(it);
}

bool Messenger::QueueMessage(std::unique_ptr<BaseMessage> message)
{
    if (!message || !FindList(message->NameKey()))
        return false;
    m_queue.push_back(std::move(message));
    return true;
}

bool Messenger::TriggerMessage(BaseMessage& message)
{
    const ListenerList* list = FindList(message.NameKey());
    if (!list)
        return false;
    // The list itself is walked and its length read at every step: entries added during the
    // delivery are reached, entries removed at or before the current one shift the rest.
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i](message) && message.SendMode == BaseMessage::SendModeType::SendToFirst)
            break;
    }
    return true;
}

void Messenger::ProcessQueue()
{
    while (!m_queue.empty()) {
        std::unique_ptr<BaseMessage> message = std::move(m_queue.front());
        m_queue.pop_front();
        TriggerMessage(*message);
    }
}

size_t Messenger::ListenerCount(const std::type_info& messageType) const
{
    const ListenerList* list = FindList(MessageNames::Of(messageType).key);
    return list ? list->size() : 0;
}

bool Messenger::HasListenerList(const std::type_info& messageType) const
{
    return FindList(MessageNames::Of(messageType).key) != nullptr;
}

} // namespace Brantel::Messaging
