#include "Brantel/Messaging/BaseMessage.h"

namespace Brantel::Messaging {

std::string BaseMessage::ToString() const { return Name(); }

} // namespace Brantel::Messaging
