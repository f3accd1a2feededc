/*
 * Carries a health value before and after a change, set at construction and read through getters.
 */
#pragma once
// The player's health changed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Players::Messages {

class HealthChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    // The new value comes first; both are floats, so swapped arguments would still compile.
    HealthChangedMessage(float newHealth, float oldHealth);

    // Can equal OldHealth, as when ShowHealthImage draws the starting health.
    float NewHealth() const { return m_newHealth; }
    float OldHealth() const { return m_oldHealth; }

    /// "New Health {0}, Old Health {1}".
    std::string ToString() const override;

private:
    float m_newHealth;
    float m_oldHealth;
};

} // namespace Brantel::GameStructure::Players::Messages
