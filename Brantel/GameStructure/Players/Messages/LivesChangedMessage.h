/*
 * Carries the number of lives before and after a change, set at construction and read through
 * getters.
 */
#pragma once
// The player's lives changed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Players::Messages {

class LivesChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    // New before old; both have the same type, so the compiler does not catch a swap.
    LivesChangedMessage(int32_t newLives, int32_t oldLives);

    // The total after the change, not the difference.
    int32_t NewLives() const { return m_newLives; }
    int32_t OldLives() const { return m_oldLives; }

    /// "New Lives {0}, Old Lives {1}".
    std::string ToString() const override;

private:
    int32_t m_newLives;
    int32_t m_oldLives;
};

} // namespace Brantel::GameStructure::Players::Messages
