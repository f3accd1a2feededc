#pragma once
// The score of an item without a message of its own for it changed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::GameItems::ObjectModel {
class GameItem;
}

namespace Brantel::GameStructure::GameItems::Messages {

class ScoreChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    ScoreChangedMessage(Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem, int32_t newScore,
                        int32_t oldScore);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::GameItems::ObjectModel::GameItem* GameItem() const { return m_gameItem.get(); }
    int32_t NewScore() const { return m_newScore; }
    int32_t OldScore() const { return m_oldScore; }

    /// "GameItem Type {0}, GameItem Number {1}, New Score {2}, Old Score {3}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::GameItems::ObjectModel::GameItem> m_gameItem;
    int32_t m_newScore;
    int32_t m_oldScore;
};

} // namespace Brantel::GameStructure::GameItems::Messages
