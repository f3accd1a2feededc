/*
 * Stores a health change and writes it as text; 0.5 after 0.75 gives "New Health 0.5, Old Health
 * 0.75".
 */
#include "Brantel/GameStructure/Players/Messages/HealthChangedMessage.h"

#include <fmt/format.h>

namespace Brantel::GameStructure::Players::Messages {

HealthChangedMessage::HealthChangedMessage(float newHealth, float oldHealth)
    : m_newHealth(newHealth), m_oldHealth(oldHealth)
{}

std::string HealthChangedMessage::ToString() const
{
    return fmt::format("New Health {0}, Old Health {1}", m_newHealth, m_oldHealth);
}

} // namespace Brantel::GameStructure::Players::Messages
