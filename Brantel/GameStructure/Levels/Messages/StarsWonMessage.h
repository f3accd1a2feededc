#pragma once
// The stars won in a level changed (bit n - 1 set: star n won).

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Levels::ObjectModel {
class Level;
}

namespace Brantel::GameStructure::Levels::Messages {

class StarsWonMessage : public Brantel::Messaging::BaseMessage {
public:
    StarsWonMessage(Brantel::GameStructure::Levels::ObjectModel::Level* level, int32_t newStarsWon,
                    int32_t oldStarsWon);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Levels::ObjectModel::Level* Level() const { return m_level.get(); }
    int32_t NewStarsWon() const { return m_newStarsWon; }
    int32_t OldStarsWon() const { return m_oldStarsWon; }

    /// "Level {0}, New Stars Won {1}, Old Stars Won {2}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Levels::ObjectModel::Level> m_level;
    int32_t m_newStarsWon;
    int32_t m_oldStarsWon;
};

} // namespace Brantel::GameStructure::Levels::Messages
