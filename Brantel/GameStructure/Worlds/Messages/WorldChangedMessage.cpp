/*
 * Carries the two worlds of a selection change. They are held through Engine::Ref, so a receiver
 * that reads the message after a world was destroyed gets null from the accessor.
 */
#include "Brantel/GameStructure/Worlds/Messages/WorldChangedMessage.h"

#include "Brantel/GameStructure/Worlds/ObjectModel/World.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Worlds::Messages {

WorldChangedMessage::WorldChangedMessage(Brantel::GameStructure::Worlds::ObjectModel::World* newWorld,
                                         Brantel::GameStructure::Worlds::ObjectModel::World* oldWorld)
    : m_newWorld(newWorld), m_oldWorld(oldWorld)
{}

std::string WorldChangedMessage::ToString() const
{
    // TextOf is used instead of a call on the item because either accessor can return null.
    return fmt::format("New World {0}, Old World {1}",
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::TextOf(NewWorld()),
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::TextOf(OldWorld()));
}

} // namespace Brantel::GameStructure::Worlds::Messages
