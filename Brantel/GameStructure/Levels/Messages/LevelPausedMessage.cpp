/*
 * Builds the message for a paused level and renders it as text.
 */
#include "Brantel/GameStructure/Levels/Messages/LevelPausedMessage.h"

#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Levels::Messages {

LevelPausedMessage::LevelPausedMessage(Brantel::GameStructure::Levels::ObjectModel::Level* level) : m_level(level) {}

std::string LevelPausedMessage::ToString() const
{
    // Level() is asked at this point, so a level destroyed since the pause is passed on as none.
    return fmt::format("Level {0}", Brantel::GameStructure::GameItems::ObjectModel::GameItem::TextOf(Level()));
}

} // namespace Brantel::GameStructure::Levels::Messages
