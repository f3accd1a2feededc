#pragma once
// The player completed the last level of the game. It has no fields; its text is its name.

#include "Brantel/Messaging/BaseMessage.h"

namespace Brantel::GameStructure::Players::Messages {

class GameWonMessage : public Brantel::Messaging::BaseMessage {};

} // namespace Brantel::GameStructure::Players::Messages
