/*
 * Builds the message that carries a change of level selection and renders it as text from both
 * levels.
 */
#include "Brantel/GameStructure/Levels/Messages/LevelChangedMessage.h"

#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Levels::Messages {

LevelChangedMessage::LevelChangedMessage(Brantel::GameStructure::Levels::ObjectModel::Level* newLevel,
                                         Brantel::GameStructure::Levels::ObjectModel::Level* oldLevel)
    : m_newLevel(newLevel), m_oldLevel(oldLevel)
{}

std::string LevelChangedMessage::ToString() const
{
    // Both levels are looked up when the text is built, not when the message is created, so one
    // destroyed meanwhile is passed on as none.
    return fmt::format("New Level {0}, Old Level {1}",
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::TextOf(NewLevel()),
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::TextOf(OldLevel()));
}

} // namespace Brantel::GameStructure::Levels::Messages
