/*
 * Gives conditions their shared behaviour: an owner set at initialisation, a default trigger
 * message and a class name cached on first use.
 */
#include "Brantel/GameStructure/Game/ObjectModel/GameCondition.h"

#include "Brantel/GameObjects/TypeNames.h"
#include "Brantel/GameStructure/GameItems/Messages/UpdateMessage.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel {

void GameCondition::InitialiseInternal(Engine::MonoBehaviour* owner)
{
    // Set first so that an Initialise() override can already use Owner().
    m_owner = owner;
    Initialise();
}

std::optional<std::vector<std::type_index>> GameCondition::GetTriggerMessages()
{
    // Unless overridden, a condition names UpdateMessage as the one message that may change its
    // answer.
    return std::vector<std::type_index>{typeid(GameItems::Messages::UpdateMessage)};
}

const std::string& GameCondition::ClassName() const
{
    // typeid gives the concrete class because the type is polymorphic; called from a base
    // constructor, it would cache the base's name instead.
    if (m_className.empty())
        m_className = GameObjects::TypeNames::ShortName(typeid(*this));
    return m_className;
}

void GameCondition::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameCondition, Engine::ScriptableObject>("Brantel.GameStructure.Game.ObjectModel.GameCondition");
}

} // namespace Brantel::GameStructure::Game::ObjectModel
