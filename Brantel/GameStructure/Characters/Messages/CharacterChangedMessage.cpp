/*
 * Carries the newly and the previously selected character as object references and renders both as
 * one line of text.
 */
#include "Brantel/GameStructure/Characters/Messages/CharacterChangedMessage.h"

#include "Brantel/GameStructure/Characters/ObjectModel/Character.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Characters::Messages {

CharacterChangedMessage::CharacterChangedMessage(
    Brantel::GameStructure::Characters::ObjectModel::Character* newCharacter,
    Brantel::GameStructure::Characters::ObjectModel::Character* oldCharacter)
    : m_newCharacter(newCharacter), m_oldCharacter(oldCharacter)
{}

// Reads through the accessors at the time of the call, so a character destroyed since the message
// was made reaches TextOf as null.
std::string CharacterChangedMessage::ToString() const
{
    return fmt::format("New Character {0}, Old Character {1}",
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::TextOf(NewCharacter()),
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::TextOf(OldCharacter()));
}

} // namespace Brantel::GameStructure::Characters::Messages
