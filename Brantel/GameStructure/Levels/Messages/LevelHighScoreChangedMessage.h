#pragma once
// The high score of a level changed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Levels::ObjectModel {
class Level;
}

namespace Brantel::GameStructure::Levels::Messages {

class LevelHighScoreChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    LevelHighScoreChangedMessage(Brantel::GameStructure::Levels::ObjectModel::Level* level, int32_t newHighScore,
                                 int32_t oldHighScore);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Levels::ObjectModel::Level* Level() const { return m_level.get(); }
    int32_t NewHighScore() const { return m_newHighScore; }
    int32_t OldHighScore() const { return m_oldHighScore; }

    /// "Level {0}, New High Score {1}, Old High Score {2}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Levels::ObjectModel::Level> m_level;
    int32_t m_newHighScore;
    int32_t m_oldHighScore;
};

} // namespace Brantel::GameStructure::Levels::Messages
