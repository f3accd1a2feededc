#pragma once
// The high score of a player changed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Players::ObjectModel {
class Player;
}

namespace Brantel::GameStructure::Players::Messages {

class PlayerHighScoreChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    PlayerHighScoreChangedMessage(Brantel::GameStructure::Players::ObjectModel::Player* player, int32_t newHighScore,
                                  int32_t oldHighScore);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Players::ObjectModel::Player* Player() const { return m_player.get(); }
    int32_t NewHighScore() const { return m_newHighScore; }
    int32_t OldHighScore() const { return m_oldHighScore; }

    /// "New High Score {0}, Old High Score {1}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Players::ObjectModel::Player> m_player;
    int32_t m_newHighScore;
    int32_t m_oldHighScore;
};

} // namespace Brantel::GameStructure::Players::Messages
