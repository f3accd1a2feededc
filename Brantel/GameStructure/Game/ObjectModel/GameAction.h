#pragma once
// One designer-configured step of game logic. A runner initialises its list once, becoming the
// owner of every action in it, and executes the list when its trigger fires; an action with a
// delay runs its effect later, in a routine of its owner.

#include "Brantel/GameStructure/Game/ObjectModel/IScriptableObjectContainerSyncReferences.h"
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Coroutine.h"
#include "Engine/Core/GameObject.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Game::ObjectModel {

class GameAction : public Engine::ScriptableObject, public IScriptableObjectContainerSyncReferences {
public:
    /// What caused one batch of executions; shared by every action of the batch, and read by a
    /// delayed action when it finally runs.
    class GameActionInvocationContext {
    public:
        /// The other object of the contact that caused the execution; none otherwise.
        Engine::Ref<Engine::GameObject> OtherGameObject;
    };

    /// How list entries name this kind in messages.
    static constexpr const char* KindName = "game action";

    /// Seconds between the request to execute and the execution.
    float Delay() const { return _delay; }

    /// The runner that initialised the action last; it runs the delayed executions.
    Engine::MonoBehaviour* Owner() const { return m_owner.get(); }
    void SetOwner(Engine::MonoBehaviour* owner) { m_owner = owner; }

    /// The context of the execution in progress (or of the latest one). Read-only to actions,
    /// so batches without a contact can all share one empty context.
    using SharedInvocationContext = std::shared_ptr<const GameActionInvocationContext>;
    const SharedInvocationContext& InvocationContext() const { return m_invocationContext; }
    void SetInvocationContext(const SharedInvocationContext& context)
    {
        // Lists run again and again with the same context: skip the reference-count traffic.
        if (m_invocationContext != context)
            m_invocationContext = context;
    }

    /// Makes `owner` the owner, prepares the wait when there is a delay, then Initialise().
    void InitialiseInternal(Engine::MonoBehaviour* owner);
    /// Executes now, or (with a delay, once initialised) starts a routine on the owner that waits
    /// and then executes; returns at once either way.
    void ExecuteInternal(bool isStart);

    /// Looks things up once, after the owner is known.
    virtual void Initialise() {}
    /// The effect. isStart: the runner executes the list as part of its own start-up.
    virtual void Execute(bool isStart) = 0;
    void SetReferencesFromContainer(const ObjectReferenceList& objectReferences) override { (void)objectReferences; }
    std::optional<ObjectReferenceList> GetReferencesForContainer() override { return std::nullopt; }

    /// The class name used in messages ("GameActionSetActive"); worked out once, as
    /// context lookups pass it on every evaluation.
    const std::string& ClassName() const;
    /// The name of the owner's scene object, "" without one.
    std::string OwnerName() const;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    float _delay = 0;

private:
    static Engine::Coroutine ExecuteAfterWait(Engine::Ref<GameAction> action, float wait, bool isStart);

    Engine::Ref<Engine::MonoBehaviour> m_owner;
    SharedInvocationContext m_invocationContext;
    /// The wait before each execution; only when the delay is not approximately 0.
    std::optional<float> m_cachedWait;
    mutable std::string m_className;
};

} // namespace Brantel::GameStructure::Game::ObjectModel
