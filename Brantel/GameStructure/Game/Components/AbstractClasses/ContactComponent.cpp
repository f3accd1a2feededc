/*
 * Funnels the engine's contact calls into EnterContact, StayContact and ExitContact, which
 * subclasses implement. Those are expected to ask the matching Accept method first, which applies
 * the level and tag filter, the intervals and the disabled flag. A subclass calls
 * DisableAfterEnter once an enter has been handled. The two time stamps shared by the enter and
 * stay tests keep repeated contacts apart.
 */
#include "Brantel/GameStructure/Game/Components/AbstractClasses/ContactComponent.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collision.h"

namespace Brantel::GameStructure::Game::Components::AbstractClasses {

namespace {

Engine::GameObject* ObjectOf(const Engine::Component* component)
{
    return component ? component->gameObject() : nullptr;
}

} // namespace

// The colliders are collected once, so one added to the object later is not switched off by
// DisableAfterEnter.
void ContactComponent::Awake()
{
    for (Engine::Collider* collider : gameObject()->GetComponents<Engine::Collider>())
        m_colliders.emplace_back(collider);
    for (Engine::Collider2D* collider : gameObject()->GetComponents<Engine::Collider2D>())
        m_colliders2D.emplace_back(collider);
}

// Triggers hand over a collider, from which the object is taken; collisions already name the
// object. Either way it may be null, which Accepts refuses.
void ContactComponent::OnTriggerEnter(Engine::Collider* other) { EnterContact(ObjectOf(other)); }
void ContactComponent::OnTriggerExit(Engine::Collider* other) { ExitContact(ObjectOf(other)); }
void ContactComponent::OnCollisionEnter(const Engine::Collision& collision) { EnterContact(collision.gameObject); }
void ContactComponent::OnCollisionExit(const Engine::Collision& collision) { ExitContact(collision.gameObject); }
void ContactComponent::OnTriggerEnter2D(Engine::Collider2D* other) { EnterContact(ObjectOf(other)); }
void ContactComponent::OnTriggerExit2D(Engine::Collider2D* other) { ExitContact(ObjectOf(other)); }
void ContactComponent::OnCollisionEnter2D(const Engine::Collision2D& collision) { EnterContact(collision.gameObject); }
void ContactComponent::OnCollisionExit2D(const Engine::Collision2D& collision) { ExitContact(collision.gameObject); }

// The flag is tested before anything else, so continuing contacts cost little when they are not
// wanted.
void ContactComponent::OnTriggerStay(Engine::Collider* other)
{
    if (_processWithin)
        StayContact(ObjectOf(other));
}
void ContactComponent::OnCollisionStay(const Engine::Collision& collision)
{
    if (_processWithin)
        StayContact(collision.gameObject);
}
void ContactComponent::OnTriggerStay2D(Engine::Collider2D* other)
{
    if (_processWithin)
        StayContact(ObjectOf(other));
}
void ContactComponent::OnCollisionStay2D(const Engine::Collision2D& collision)
{
    if (_processWithin)
        StayContact(collision.gameObject);
}

bool ContactComponent::Accepts(const Engine::GameObject* other) const
{
    // With the level filter on, a missing level manager counts as no running level. IsActive comes
    // first because Instance is dereferenced.
    if (_onlyWhenLevelRunning &&
        !(Levels::LevelManager::IsActive() && Levels::LevelManager::Instance()->IsLevelRunning()))
        return false;
    return other && other->CompareTag(_collidingTag);
}

bool ContactComponent::AcceptEnter(const Engine::GameObject* other)
{
    if (!Accepts(other))
        return false;
    const float now = Engine::Time::time();
    // The comparison is strict: with an interval of 2, an enter accepted at 10 blocks another at
    // 12 but not at 12.5. Even with an interval of 0, a second enter at the same time reading is
    // refused.
    if (!(now > m_lastTriggerTime + _interval) || m_processingDisabled)
        return false;
    // The within interval counts from the enter, so a stay does not follow at once.
    m_lastTriggerTime = m_lastWithinTime = now;
    return true;
}

bool ContactComponent::AcceptStay(const Engine::GameObject* other)
{
    if (!Accepts(other))
        return false;
    const float now = Engine::Time::time();
    // Measured from the last accepted enter or stay: with a run interval of 0.5 and an enter at
    // 10, the first stay passes after 10.5. A refused stay leaves the stamp alone, so it does not
    // prolong the wait.
    if (!(now > m_lastWithinTime + _runInterval) || m_processingDisabled)
        return false;
    m_lastWithinTime = now;
    return true;
}

bool ContactComponent::AcceptExit(const Engine::GameObject* other) const
{
    // Exits have no interval and do not depend on whether the matching enter was accepted.
    return Accepts(other) && !m_processingDisabled;
}

void ContactComponent::DisableAfterEnter()
{
    switch (_disableAfterUse) {
    case DisableAfterUseType::ThisComponent:
        // Also blocks the contact calls, which reach disabled behaviours too.
        m_processingDisabled = true;
        SetEnabled(false);
        break;
    case DisableAfterUseType::GameObject:
        gameObject()->SetActive(false);
        break;
    case DisableAfterUseType::Colliders:
        // The references may have outlived their colliders, so each is tested before use.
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

void ContactComponent::RegisterDisableAfterUseType(Engine::TypeRegistry& registry)
{
    using Disable = DisableAfterUseType;
    registry.Enum<Disable>("Brantel.GameStructure.Game.Components.AbstractClasses.ContactComponent.DisableAfterUseType",
                           {{"None", Disable::None},
                            {"ThisComponent", Disable::ThisComponent},
                            {"GameObject", Disable::GameObject},
                            {"Colliders", Disable::Colliders}});
}

} // namespace Brantel::GameStructure::Game::Components::AbstractClasses
