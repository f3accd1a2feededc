#pragma once
// Another character was selected.

#include "Brantel/Messaging/BaseMessage.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <string>

namespace Brantel::GameStructure::Characters::ObjectModel {
class Character;
}

namespace Brantel::GameStructure::Characters::Messages {

class CharacterChangedMessage : public Brantel::Messaging::BaseMessage {
public:
    CharacterChangedMessage(Brantel::GameStructure::Characters::ObjectModel::Character* newCharacter,
                            Brantel::GameStructure::Characters::ObjectModel::Character* oldCharacter);

    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Characters::ObjectModel::Character* NewCharacter() const { return m_newCharacter.get(); }
    /// The live item; none once it is destroyed.
    Brantel::GameStructure::Characters::ObjectModel::Character* OldCharacter() const { return m_oldCharacter.get(); }

    /// "New Character {0}, Old Character {1}".
    std::string ToString() const override;

private:
    Engine::Ref<Brantel::GameStructure::Characters::ObjectModel::Character> m_newCharacter;
    Engine::Ref<Brantel::GameStructure::Characters::ObjectModel::Character> m_oldCharacter;
};

} // namespace Brantel::GameStructure::Characters::Messages
