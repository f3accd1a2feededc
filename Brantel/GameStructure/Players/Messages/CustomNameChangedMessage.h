#pragma once
// The player's chosen name changed; an absent name is written as empty text.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Brantel::GameStructure::Players::Messages {

class CustomNameChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    CustomNameChangedMessage(const std::optional<std::string>& newName, const std::optional<std::string>& oldName);

    const std::optional<std::string>& NewName() const { return m_newName; }
    const std::optional<std::string>& OldName() const { return m_oldName; }

    /// "New Name {0}, Old Name {1}".
    std::string ToString() const override;

private:
    std::optional<std::string> m_newName;
    std::optional<std::string> m_oldName;
};

} // namespace Brantel::GameStructure::Players::Messages
