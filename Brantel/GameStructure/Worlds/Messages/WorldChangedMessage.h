#pragma once
// Another world was selected.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Worlds::ObjectModel {
class World;
}

namespace Brantel::GameStructure::Worlds::Messages {

class WorldChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    WorldChangedMessage(Brantel::GameStructure::Worlds::ObjectModel::World* newWorld,
                        Brantel::GameStructure::Worlds::ObjectModel::World* oldWorld);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Worlds::ObjectModel::World* NewWorld() const { return m_newWorld.get(); }
    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Worlds::ObjectModel::World* OldWorld() const { return m_oldWorld.get(); }

    /// "New World {0}, Old World {1}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Worlds::ObjectModel::World> m_newWorld;
    Engine::Ref<Brantel::GameStructure::Worlds::ObjectModel::World> m_oldWorld;
};

} // namespace Brantel::GameStructure::Worlds::Messages
