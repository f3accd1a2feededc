#pragma once
// The coins of a player changed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Players::ObjectModel {
class Player;
}

namespace Brantel::GameStructure::Players::Messages {

class PlayerCoinsChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    PlayerCoinsChangedMessage(Brantel::GameStructure::Players::ObjectModel::Player* player, int32_t newCoins,
                              int32_t oldCoins);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Players::ObjectModel::Player* Player() const { return m_player.get(); }
    int32_t NewCoins() const { return m_newCoins; }
    int32_t OldCoins() const { return m_oldCoins; }

    /// "New Coins {0}, Old Coins {1}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Players::ObjectModel::Player> m_player;
    int32_t m_newCoins;
    int32_t m_oldCoins;
};

} // namespace Brantel::GameStructure::Players::Messages
