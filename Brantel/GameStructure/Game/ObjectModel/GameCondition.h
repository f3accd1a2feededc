#pragma once
// One designer-configured test of game state, evaluated by condition runners.

#include "Brantel/GameStructure/Game/ObjectModel/IScriptableObjectContainerSyncReferences.h"
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/Behaviour.h"

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Game::ObjectModel {

class GameCondition : public Engine::ScriptableObject, public IScriptableObjectContainerSyncReferences {
public:
    /// How list entries name this kind in messages.
    static constexpr const char* KindName = "game condition";

    /// The runner that initialised the condition last.
    Engine::MonoBehaviour* Owner() const { return m_owner.get(); }
    void SetOwner(Engine::MonoBehaviour* owner) { m_owner = owner; }

    /// Sets the owner, then Initialise().
    void InitialiseInternal(Engine::MonoBehaviour* owner);

    virtual void Initialise() {}
    /// The message types whose arrival may change the answer; none for "no list".
    virtual std::optional<std::vector<std::type_index>> GetTriggerMessages();
    /// True when the condition is met.
    virtual bool Evaluate() = 0;
    void SetReferencesFromContainer(const ObjectReferenceList& objectReferences) override { (void)objectReferences; }
    std::optional<ObjectReferenceList> GetReferencesForContainer() override { return std::nullopt; }

    /// The class name used in messages ("GameConditionPlayerCoins"); worked out once, as
    /// context lookups pass it on every evaluation.
    const std::string& ClassName() const;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::MonoBehaviour> m_owner;
    mutable std::string m_className;
};

} // namespace Brantel::GameStructure::Game::ObjectModel
