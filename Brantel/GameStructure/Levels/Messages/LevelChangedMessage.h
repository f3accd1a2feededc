#pragma once
// Another level was selected.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Levels::ObjectModel {
class Level;
}

namespace Brantel::GameStructure::Levels::Messages {

class LevelChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    LevelChangedMessage(Brantel::GameStructure::Levels::ObjectModel::Level* newLevel,
                        Brantel::GameStructure::Levels::ObjectModel::Level* oldLevel);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Levels::ObjectModel::Level* NewLevel() const { return m_newLevel.get(); }
    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Levels::ObjectModel::Level* OldLevel() const { return m_oldLevel.get(); }

    /// "New Level {0}, Old Level {1}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Levels::ObjectModel::Level> m_newLevel;
    Engine::Ref<Brantel::GameStructure::Levels::ObjectModel::Level> m_oldLevel;
};

} // namespace Brantel::GameStructure::Levels::Messages
