#pragma once
// A level ended, won or lost.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Levels::ObjectModel {
class Level;
}

namespace Brantel::GameStructure::Levels::Messages {

class LevelEndedMessage : public Brantel::Messaging::BaseMessage {
public:
    LevelEndedMessage(Brantel::GameStructure::Levels::ObjectModel::Level* level, bool won);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Levels::ObjectModel::Level* Level() const { return m_level.get(); }
    bool Won() const { return m_won; }

    /// "Level {0}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Levels::ObjectModel::Level> m_level;
    bool m_won;
};

} // namespace Brantel::GameStructure::Levels::Messages
