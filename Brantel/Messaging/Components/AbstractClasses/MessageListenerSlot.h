#pragma once
// One listener of a run-on-message component: adds and removes it through the game manager and
// remembers both the result of the last add (what the component reports) and whether it is on
// the bus now (so destruction can take it off whatever the mode).

#include "Brantel/Messaging/MessageListenerDelegate.h"

#include <typeinfo>

namespace Brantel::Messaging::Components::AbstractClasses {

class MessageListenerSlot {
public:
    /// Adds the listener for `messageType`; records whether a game manager took it.
    void Add(const std::type_info& messageType, const MessageListenerDelegate& listener);
    /// Removes the listener when the last add succeeded and it has not been removed since.
    void Remove(const std::type_info& messageType, const MessageListenerDelegate& listener);

    /// Result of the last add; a removal does not clear it.
    bool Added() const { return m_added; }
    /// Whether the listener is on the bus now.
    bool Registered() const { return m_registered; }

private:
    bool m_added = false;
    bool m_registered = false;
};

} // namespace Brantel::Messaging::Components::AbstractClasses
