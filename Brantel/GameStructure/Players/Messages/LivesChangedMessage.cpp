/*
 * Stores a change of lives and writes it as text; 2 after 3 gives "New Lives 2, Old Lives 3".
 */
#include "Brantel/GameStructure/Players/Messages/LivesChangedMessage.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Players::Messages {

LivesChangedMessage::LivesChangedMessage(int32_t newLives, int32_t oldLives)
    : m_newLives(newLives), m_oldLives(oldLives)
{}

std::string LivesChangedMessage::ToString() const
{
    return fmt::format("New Lives {0}, Old Lives {1}", m_newLives, m_oldLives);
}

} // namespace Brantel::GameStructure::Players::Messages
