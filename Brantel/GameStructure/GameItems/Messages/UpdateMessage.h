#pragma once
// Queued by the game manager once per frame, right before it delivers the queue, so listeners
// can re-evaluate state once per frame.

#include "Brantel/Messaging/BaseMessage.h"

namespace Brantel::GameStructure::GameItems::Messages {

class UpdateMessage : public Brantel::Messaging::BaseMessage {};

} // namespace Brantel::GameStructure::GameItems::Messages
