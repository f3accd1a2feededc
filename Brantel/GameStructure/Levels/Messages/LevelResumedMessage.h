#pragma once
// The paused level was resumed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Levels::ObjectModel {
class Level;
}

namespace Brantel::GameStructure::Levels::Messages {

class LevelResumedMessage : public Brantel::Messaging::BaseMessage {
public:
    explicit LevelResumedMessage(Brantel::GameStructure::Levels::ObjectModel::Level* level);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Levels::ObjectModel::Level* Level() const { return m_level.get(); }

    /// "Level {0}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Levels::ObjectModel::Level> m_level;
};

} // namespace Brantel::GameStructure::Levels::Messages
