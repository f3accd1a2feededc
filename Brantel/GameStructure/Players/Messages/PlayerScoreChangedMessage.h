#pragma once
// The score of a player changed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Players::ObjectModel {
class Player;
}

namespace Brantel::GameStructure::Players::Messages {

class PlayerScoreChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    PlayerScoreChangedMessage(Brantel::GameStructure::Players::ObjectModel::Player* player, int32_t newScore,
                              int32_t oldScore);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Players::ObjectModel::Player* Player() const { return m_player.get(); }
    int32_t NewScore() const { return m_newScore; }
    int32_t OldScore() const { return m_oldScore; }

    /// "New Score {0}, Old Score {1}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Players::ObjectModel::Player> m_player;
    int32_t m_newScore;
    int32_t m_oldScore;
};

} // namespace Brantel::GameStructure::Players::Messages
