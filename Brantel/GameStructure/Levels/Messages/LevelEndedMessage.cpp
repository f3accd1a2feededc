/*
 * Builds the message for the end of a level and renders it as text.
 */
#include "Brantel/GameStructure/Levels/Messages/LevelEndedMessage.h"

#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Levels::Messages {

LevelEndedMessage::LevelEndedMessage(Brantel::GameStructure::Levels::ObjectModel::Level* level, bool won)
    : m_level(level), m_won(won)
{}

std::string LevelEndedMessage::ToString() const
{
    // The text names the level alone; the result has to be read from Won().
    return fmt::format("Level {0}", Brantel::GameStructure::GameItems::ObjectModel::GameItem::TextOf(Level()));
}

} // namespace Brantel::GameStructure::Levels::Messages
