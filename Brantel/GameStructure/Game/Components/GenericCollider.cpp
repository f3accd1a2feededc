#include "Brantel/GameStructure/Game/Components/GenericCollider.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::Components {

namespace {

Engine::GameObject* ContactObjectOf(const Engine::Component* component)
{
    return component ? component->gameObject() : nullptr;
}

} // namespace

void GenericCollider::Awake()
{
    for (Engine::Collider* collider : gameObject()->GetComponents<Engine::Collider>())
        m_colliders.emplace_back(collider);
    for (Engine::Collider2D* collider : gameObject()->GetComponents<Engine::Collider2D>())
        m_colliders2D.emplace_back(collider);
    Debugging::MyDebug::LogWarning(
        gameObject()->name() +
        " : All old colliders are replaced in favour of the new, more powerful, Game Collider (Add Component | "
        "Brantel | Game Structure | Game Collider) and will in the future be removed. Please convert your game to use "
        "this new component.");
}

void GenericCollider::OnTriggerEnter2D(Engine::Collider2D* other) { ProcessEnter(ContactObjectOf(other)); }
void GenericCollider::OnTriggerStay2D(Engine::Collider2D* other) { StayIfProcessed(ContactObjectOf(other)); }
void GenericCollider::OnTriggerExit2D(Engine::Collider2D* other) { ProcessExit(ContactObjectOf(other)); }
void GenericCollider::OnTriggerEnter(Engine::Collider* other) { ProcessEnter(ContactObjectOf(other)); }
void GenericCollider::OnTriggerStay(Engine::Collider* other) { StayIfProcessed(ContactObjectOf(other)); }
void GenericCollider::OnTriggerExit(Engine::Collider* other) { ProcessExit(ContactObjectOf(other)); }
void GenericCollider::OnCollisionEnter2D(const Engine::Collision2D& collision) { ProcessEnter(collision.gameObject); }
void GenericCollider::OnCollisionStay2D(const Engine::Collision2D& collision) { StayIfProcessed(collision.gameObject); }
void GenericCollider::OnCollisionExit2D(const Engine::Collision2D& collision) { ProcessExit(collision.gameObject); }
void GenericCollider::OnCollisionEnter(const Engine::Collision& collision) { ProcessEnter(collision.gameObject); }
void GenericCollider::OnCollisionStay(const Engine::Collision& collision) { StayIfProcessed(collision.gameObject); }
void GenericCollider::OnCollisionExit(const Engine::Collision& collision) { ProcessExit(collision.gameObject); }

void GenericCollider::StayIfProcessed(Engine::GameObject* other)
{
    if (_processWithin)
        ProcessStay(other);
}

bool GenericCollider::Accepts(const Engine::GameObject* other) const
{
    if (_onlyWhenLevelRunning &&
        !(Levels::LevelManager::IsActive() && Levels::LevelManager::Instance()->IsLevelRunning()))
        return false;
    return other && other->CompareTag(_collidingTag);
}

void GenericCollider::ProcessEnter(Engine::GameObject* other)
{
    if (!Accepts(other))
        return;
    const float now = Engine::Time::time();
    if (!(now > m_lastTriggerTime + _interval) || m_processingDisabled)
        return;
    m_lastTriggerTime = m_lastWithinTime = now;
    Run(_enter, other);
    EnterOccurred(other);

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

void GenericCollider::ProcessStay(Engine::GameObject* other)
{
    if (!Accepts(other))
        return;
    const float now = Engine::Time::time();
    if (!(now > m_lastWithinTime + _runInterval) || m_processingDisabled)
        return;
    m_lastWithinTime = now;
    Run(_within, other);
    StayOccurred(other);
}

void GenericCollider::ProcessExit(Engine::GameObject* other)
{
    if (!Accepts(other) || m_processingDisabled)
        return;
    Run(_exit, other);
    ExitOccurred(other);
}

void GenericCollider::Run(TriggerData& data, Engine::GameObject* other)
{
    if (Engine::GameObject* prefab = data._instantiatePrefab.get())
        Engine::Instantiate(prefab, transform()->position(), Engine::Quaternion(1, 0, 0, 0));
    if (Engine::AudioClip* clip = data._audioClip.get(); clip && GameManager::IsActive())
        GameManager::Instance()->PlayEffect(clip, 1, 1);
    // Copied: an activation may run code that edits these lists.
    const auto enable = data._enableGameObjects;
    for (const auto& object : enable)
        if (object)
            object->SetActive(true);
    const auto disable = data._disableGameObjects;
    for (const auto& object : disable)
        if (object)
            object->SetActive(false);
    data._callback.Invoke(Engine::Ref<Engine::Object>(other));
}

void GenericCollider::RegisterType(Engine::TypeRegistry& registry)
{
    using Disable = DisableAfterUseType;
    registry.Enum<Disable>("Brantel.GameStructure.Game.Components.GenericCollider.DisableAfterUseType",
                           {{"None", Disable::None},
                            {"ThisComponent", Disable::ThisComponent},
                            {"GameObject", Disable::GameObject},
                            {"Colliders", Disable::Colliders}});
    registry.Class<GenericCollider, Engine::MonoBehaviour>("Brantel.GameStructure.Game.Components.GenericCollider")
        .Field("_collidingTag", &GenericCollider::_collidingTag)
        .Field("_interval", &GenericCollider::_interval)
        .Field("_disableAfterUse", &GenericCollider::_disableAfterUse)
        .Field("_onlyWhenLevelRunning", &GenericCollider::_onlyWhenLevelRunning)
        .Field("_enter", &GenericCollider::_enter)
        .Field("_processWithin", &GenericCollider::_processWithin)
        .Field("_runInterval", &GenericCollider::_runInterval)
        .Field("_within", &GenericCollider::_within)
        .Field("_exit", &GenericCollider::_exit);
}

} // namespace Brantel::GameStructure::Game::Components
