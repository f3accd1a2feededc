/*
 * Keeps references to the newly selected and the previous player and writes both as text.
 */
#include "Brantel/GameStructure/Players/Messages/PlayerChangedMessage.h"

#include "Brantel/GameStructure/Players/ObjectModel/Player.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Players::Messages {

PlayerChangedMessage::PlayerChangedMessage(Brantel::GameStructure::Players::ObjectModel::Player* newPlayer,
                                           Brantel::GameStructure::Players::ObjectModel::Player* oldPlayer)
    : m_newPlayer(newPlayer), m_oldPlayer(oldPlayer)
{}

std::string PlayerChangedMessage::ToString() const
{
    // Goes through the getters, so the text reflects which players are still alive when it is
    // built, not when the message was made.
    return fmt::format("New Player {0}, Old Player {1}",
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::TextOf(NewPlayer()),
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::TextOf(OldPlayer()));
}

} // namespace Brantel::GameStructure::Players::Messages
