/*
 * Runs an action's effect at once or after its delay. InitialiseInternal() records the owner and
 * turns `_delay` into an optional wait; ExecuteInternal() chooses by that wait alone, so a delay
 * counts only once the action has been initialised.
 */
#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"

#include "Brantel/GameObjects/TypeNames.h"
#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel {

void GameAction::InitialiseInternal(Engine::MonoBehaviour* owner)
{
    m_owner = owner;
    // The reset matters when an action is initialised again: a wait kept from a former delay would
    // otherwise survive.
    if (Engine::Mathf::Approximately(_delay, 0))
        m_cachedWait.reset();
    else
        m_cachedWait = _delay;
    // Comes last so that an override already sees Owner() and can look things up through it.
    Initialise();
}

void GameAction::ExecuteInternal(bool isStart)
{
    if (!m_cachedWait) {
        Execute(isStart);
        return;
    }
    // Without an owner there is no routine to wait in: the delayed execution is not started.
    if (Engine::MonoBehaviour* owner = m_owner.get())
        owner->StartCoroutine(ExecuteAfterWait(Engine::Ref<GameAction>(this), *m_cachedWait, isStart));
}

// Static, with the action passed as a Ref by value: the coroutine frame keeps its own copy, where
// a raw `this` could dangle during the wait.
Engine::Coroutine GameAction::ExecuteAfterWait(Engine::Ref<GameAction> action, float wait, bool isStart)
{
    co_await Engine::WaitForSeconds(wait);
    // A shared asset may have been destroyed while its owner kept running.
    if (GameAction* alive = action.get())
        alive->Execute(isStart);
}

const std::string& GameAction::ClassName() const
{
    if (m_className.empty())
        m_className = GameObjects::TypeNames::ShortName(typeid(*this));
    return m_className;
}

std::string GameAction::OwnerName() const
{
    const Engine::MonoBehaviour* owner = m_owner.get();
    return owner && owner->gameObject() ? owner->gameObject()->name() : std::string();
}

void GameAction::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameAction, Engine::ScriptableObject>("Brantel.GameStructure.Game.ObjectModel.GameAction")
        .Field("_delay", &GameAction::_delay);
}

} // namespace Brantel::GameStructure::Game::ObjectModel
