#pragma once
// The score of a level changed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Levels::ObjectModel {
class Level;
}

namespace Brantel::GameStructure::Levels::Messages {

class LevelScoreChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    LevelScoreChangedMessage(Brantel::GameStructure::Levels::ObjectModel::Level* level, int32_t newScore,
                             int32_t oldScore);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Levels::ObjectModel::Level* Level() const { return m_level.get(); }
    int32_t NewScore() const { return m_newScore; }
    int32_t OldScore() const { return m_oldScore; }

    /// "Level {0}, New Score {1}, Old Score {2}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Levels::ObjectModel::Level> m_level;
    int32_t m_newScore;
    int32_t m_oldScore;
};

} // namespace Brantel::GameStructure::Levels::Messages
