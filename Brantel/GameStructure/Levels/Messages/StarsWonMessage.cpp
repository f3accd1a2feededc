/*
 * Builds the message for a change in a level's won stars and renders it as text.
 */
#include "Brantel/GameStructure/Levels/Messages/StarsWonMessage.h"

#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Levels::Messages {

StarsWonMessage::StarsWonMessage(Brantel::GameStructure::Levels::ObjectModel::Level* level, int32_t newStarsWon,
                                 int32_t oldStarsWon)
    : m_level(level), m_newStarsWon(newStarsWon), m_oldStarsWon(oldStarsWon)
{}

std::string StarsWonMessage::ToString() const
{
    // The star values are printed as raw bit sets, not counts: winning star 3 after star 1 reads
    // "New Stars Won 5, Old Stars Won 1".
    return fmt::format("Level {0}, New Stars Won {1}, Old Stars Won {2}",
                       Brantel::GameStructure::GameItems::ObjectModel::GameItem::NumberOf(Level()), m_newStarsWon,
                       m_oldStarsWon);
}

} // namespace Brantel::GameStructure::Levels::Messages
