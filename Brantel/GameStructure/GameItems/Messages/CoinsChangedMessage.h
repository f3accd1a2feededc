#pragma once
// The coins of an item without a message of its own for it changed.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::GameItems::ObjectModel {
class GameItem;
}

namespace Brantel::GameStructure::GameItems::Messages {

class CoinsChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    CoinsChangedMessage(Brantel::GameStructure::GameItems::ObjectModel::GameItem* gameItem, int32_t newCoins,
                        int32_t oldCoins);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::GameItems::ObjectModel::GameItem* GameItem() const { return m_gameItem.get(); }
    int32_t NewCoins() const { return m_newCoins; }
    int32_t OldCoins() const { return m_oldCoins; }

    /// "GameItem Type {0}, GameItem Number {1}, New Coins {2}, Old Coins {3}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::GameItems::ObjectModel::GameItem> m_gameItem;
    int32_t m_newCoins;
    int32_t m_oldCoins;
};

} // namespace Brantel::GameStructure::GameItems::Messages
