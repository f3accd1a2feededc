#pragma once
// Another player was selected.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Players::ObjectModel {
class Player;
}

namespace Brantel::GameStructure::Players::Messages {

class PlayerChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    PlayerChangedMessage(Brantel::GameStructure::Players::ObjectModel::Player* newPlayer,
                         Brantel::GameStructure::Players::ObjectModel::Player* oldPlayer);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Players::ObjectModel::Player* NewPlayer() const { return m_newPlayer.get(); }
    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Players::ObjectModel::Player* OldPlayer() const { return m_oldPlayer.get(); }

    /// "New Player {0}, Old Player {1}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Players::ObjectModel::Player> m_newPlayer;
    Engine::Ref<Brantel::GameStructure::Players::ObjectModel::Player> m_oldPlayer;
};

} // namespace Brantel::GameStructure::Players::Messages
