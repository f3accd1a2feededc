#pragma once
// The coins of a level changed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Levels::ObjectModel {
class Level;
}

namespace Brantel::GameStructure::Levels::Messages {

class LevelCoinsChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    LevelCoinsChangedMessage(Brantel::GameStructure::Levels::ObjectModel::Level* level, int32_t newCoins,
                             int32_t oldCoins);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Levels::ObjectModel::Level* Level() const { return m_level.get(); }
    int32_t NewCoins() const { return m_newCoins; }
    int32_t OldCoins() const { return m_oldCoins; }

    /// "Level {0}, New Coins {1}, Old Coins {2}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Levels::ObjectModel::Level> m_level;
    int32_t m_newCoins;
    int32_t m_oldCoins;
};

} // namespace Brantel::GameStructure::Levels::Messages
