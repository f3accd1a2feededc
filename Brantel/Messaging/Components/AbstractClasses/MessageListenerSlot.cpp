/*
 * Tracks one listener's presence on the bus with two flags, both set from the game manager's
 * answer to an add.
 */
#include "Brantel/Messaging/Components/AbstractClasses/MessageListenerSlot.h"

#include "Brantel/GameStructure/GameManager.h"

namespace Brantel::Messaging::Components::AbstractClasses {

using Brantel::GameStructure::GameManager;

void MessageListenerSlot::Add(const std::type_info& messageType, const MessageListenerDelegate& listener)
{
    // Never two entries of one component: a second add would be delivered twice.
    if (m_registered)
        GameManager::SafeRemoveListener(messageType, listener);
    m_added = GameManager::SafeAddListener(messageType, listener);
    m_registered = m_added;
}

void MessageListenerSlot::Remove(const std::type_info& messageType, const MessageListenerDelegate& listener)
{
    // A repeated removal stops here, as when OnDisable has already removed the listener before
    // OnDestroy runs.
    if (!m_added || !m_registered)
        return;
    GameManager::SafeRemoveListener(messageType, listener);
    // Leaves m_added alone, because Added reports the last add.
    m_registered = false;
}

} // namespace Brantel::Messaging::Components::AbstractClasses
