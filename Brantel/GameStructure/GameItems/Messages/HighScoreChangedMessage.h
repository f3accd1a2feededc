#pragma once
// The high score of an item without a message of its own for it changed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::GameItems::ObjectModel {
class GameItem;
}

namespace Brantel::GameStructure::GameItems::Messages {

class HighScoreChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    HighScoreChangedMessage(Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem, int32_t newHighScore,
                            int32_t oldHighScore);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::GameItems::ObjectModel::GameItem* GameItem() const { return m_gameItem.get(); }
    int32_t NewHighScore() const { return m_newHighScore; }
    int32_t OldHighScore() const { return m_oldHighScore; }

    /// "GameItem Type {0}, GameItem Number {1}, New High Score {2}, Old High Score {3}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::GameItems::ObjectModel::GameItem> m_gameItem;
    int32_t m_newHighScore;
    int32_t m_oldHighScore;
};

} // namespace Brantel::GameStructure::GameItems::Messages
