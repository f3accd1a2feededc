#include "Brantel/GameStructure/Game/Components/CollisionHandler.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <memory>

namespace Brantel::GameStructure::Game::Components {

using ObjectModel::GameActionHelper;

namespace {

Engine::GameObject* ObjectOf(const Engine::Component* component)
{
    return component ? component->gameObject() : nullptr;
}

CollisionHandler::InvocationContext ContextFor(Engine::GameObject* other)
{
    auto context = std::make_shared<ObjectModel::GameAction::GameActionInvocationContext>();
    context->OtherGameObject = other;
    return context;
}

bool LevelRunning() { return Levels::LevelManager::IsActive() && Levels::LevelManager::Instance()->IsLevelRunning(); }

} // namespace

void CollisionHandler::Awake()
{
    for (Engine::Collider* collider : gameObject()->GetComponents<Engine::Collider>())
        m_colliders.emplace_back(collider);
    for (Engine::Collider2D* collider : gameObject()->GetComponents<Engine::Collider2D>())
        m_colliders2D.emplace_back(collider);
}

void CollisionHandler::Start()
{
    GameActionHelper::InitialiseGameActions(_enter.ActionReferences(), this);
    GameActionHelper::InitialiseGameActions(_within.ActionReferences(), this);
    GameActionHelper::InitialiseGameActions(_exit.ActionReferences(), this);
}

void CollisionHandler::OnTriggerEnter(Engine::Collider* other) { ProcessEnter(ObjectOf(other)); }
void CollisionHandler::OnTriggerStay(Engine::Collider* other) { ProcessStay(ObjectOf(other)); }
void CollisionHandler::OnTriggerExit(Engine::Collider* other) { ProcessExitContact(ObjectOf(other)); }
void CollisionHandler::OnCollisionEnter(const Engine::Collision& collision) { ProcessEnter(collision.gameObject); }
void CollisionHandler::OnCollisionStay(const Engine::Collision& collision) { ProcessStay(collision.gameObject); }
void CollisionHandler::OnCollisionExit(const Engine::Collision& collision) { ProcessExitContact(collision.gameObject); }
void CollisionHandler::OnTriggerEnter2D(Engine::Collider2D* other) { ProcessEnter(ObjectOf(other)); }
void CollisionHandler::OnTriggerStay2D(Engine::Collider2D* other) { ProcessStay(ObjectOf(other)); }
void CollisionHandler::OnTriggerExit2D(Engine::Collider2D* other) { ProcessExitContact(ObjectOf(other)); }
void CollisionHandler::OnCollisionEnter2D(const Engine::Collision2D& collision) { ProcessEnter(collision.gameObject); }
void CollisionHandler::OnCollisionStay2D(const Engine::Collision2D& collision) { ProcessStay(collision.gameObject); }
void CollisionHandler::OnCollisionExit2D(const Engine::Collision2D& collision)
{
    ProcessExitContact(collision.gameObject);
}

bool CollisionHandler::Accepts(const Engine::GameObject* other) const
{
    if (_onlyWhenLevelRunning && !LevelRunning())
        return false;
    return other && other->CompareTag(_collidingTag);
}

void CollisionHandler::Run(TriggerData& data, const InvocationContext& context)
{
    GameActionHelper::ExecuteGameActions(data.ActionReferences(), false, context);
    // The callback's calls without an argument of their own receive the other object.
    data.Callback().Invoke(Engine::Ref<Engine::Object>(context->OtherGameObject.get()));
}

void CollisionHandler::ProcessEnter(Engine::GameObject* other)
{
    if (!Accepts(other))
        return;
    const float now = Engine::Time::time();
    if (!(now > m_lastTriggerTime + _interval) || m_processingDisabled)
        return;
    m_lastTriggerTime = m_lastWithinTime = now;
    const InvocationContext context = ContextFor(other);
    Run(_enter, context);
    EnterOccurred(context);

    switch (_disableAfterUse) {
    case DisableAfterUseType::ThisComponent:
        m_processingDisabled = true;
        SetEnabled(false);
        break;
    case DisableAfterUseType::GameObject:
        gameObject()->SetActive(false);
        break;
    case DisableAfterUseType::Colliders:
        for (auto& collider : m_colliders)
            if (collider)
                collider->SetEnabled(false);
        for (auto& collider : m_colliders2D)
            if (collider)
                collider->SetEnabled(false);
        break;
    case DisableAfterUseType::None:
        break;
    }
}

void CollisionHandler::ProcessStay(Engine::GameObject* other)
{
    if (!_processWithin || !Accepts(other))
        return;
    const float now = Engine::Time::time();
    if (!(now > m_lastWithinTime + _runInterval) || m_processingDisabled)
        return;
    m_lastWithinTime = now;
    const InvocationContext context = ContextFor(other);
    Run(_within, context);
    StayOccurred(context);
}

void CollisionHandler::ProcessExitContact(Engine::GameObject* other)
{
    if (!_processExit || !Accepts(other) || m_processingDisabled)
        return;
    const InvocationContext context = ContextFor(other);
    Run(_exit, context);
    ExitOccurred(context);
}

void CollisionHandler::RegisterType(Engine::TypeRegistry& registry)
{
    using Disable = DisableAfterUseType;
    registry.Enum<Disable>("Brantel.GameStructure.Game.Components.CollisionHandler.DisableAfterUseType",
                           {{"None", Disable::None},
                            {"ThisComponent", Disable::ThisComponent},
                            {"GameObject", Disable::GameObject},
                            {"Colliders", Disable::Colliders}});
    registry.Class<CollisionHandler, Engine::MonoBehaviour>("Brantel.GameStructure.Game.Components.CollisionHandler")
        .Field("_collidingTag", &CollisionHandler::_collidingTag)
        .Field("_interval", &CollisionHandler::_interval)
        .Field("_disableAfterUse", &CollisionHandler::_disableAfterUse)
        .Field("_onlyWhenLevelRunning", &CollisionHandler::_onlyWhenLevelRunning)
        .Field("_enter", &CollisionHandler::_enter)
        .Field("_processWithin", &CollisionHandler::_processWithin)
        .Field("_runInterval", &CollisionHandler::_runInterval)
        .Field("_within", &CollisionHandler::_within)
        .Field("_processExit", &CollisionHandler::_processExit)
        .Field("_exit", &CollisionHandler::_exit);
}

} // namespace Brantel::GameStructure::Game::Components
