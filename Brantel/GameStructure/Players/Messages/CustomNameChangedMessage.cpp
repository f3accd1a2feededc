/*
 * Stores the new and old custom name and writes both as one line of text.
 */
#include "Brantel/GameStructure/Players/Messages/CustomNameChangedMessage.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Players::Messages {

CustomNameChangedMessage::CustomNameChangedMessage(const std::optional<std::string>& newName,
                                                   const std::optional<std::string>& oldName)
    : m_newName(newName), m_oldName(oldName)
{}

std::string CustomNameChangedMessage::ToString() const
{
    // An absent name and an empty one read alike here; use NewName or OldName to tell them apart.
    return fmt::format("New Name {0}, Old Name {1}", m_newName.value_or(""), m_oldName.value_or(""));
}

} // namespace Brantel::GameStructure::Players::Messages
