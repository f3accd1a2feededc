#pragma once
// What every contact component shares: the tag and level filters, the enter interval and the
// within interval, the switch-off after a handled enter, and the twelve contact calls of the
// engine reduced to enter, stay and exit with the other object. Subclasses say what an accepted
// contact does.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Collider;
class Collider2D;
class GameObject;
} // namespace Engine

namespace Brantel::GameStructure::Game::Components::AbstractClasses {

class ContactComponent : public Engine::MonoBehaviour {
public:
    enum class DisableAfterUseType : int32_t { None = 0, ThisComponent = 1, GameObject = 2, Colliders = 3 };

    const std::string& CollidingTag() const { return _collidingTag; }
    void SetCollidingTag(std::string value) { _collidingTag = std::move(value); }
    float Interval() const { return _interval; }
    void SetInterval(float value) { _interval = value; }
    DisableAfterUseType DisableAfterUse() const { return _disableAfterUse; }
    void SetDisableAfterUse(DisableAfterUseType value) { _disableAfterUse = value; }
    bool OnlyWhenLevelRunning() const { return _onlyWhenLevelRunning; }
    void SetOnlyWhenLevelRunning(bool value) { _onlyWhenLevelRunning = value; }
    bool ProcessWithin() const { return _processWithin; }
    void SetProcessWithin(bool value) { _processWithin = value; }
    float RunInterval() const { return _runInterval; }
    void SetRunInterval(float value) { _runInterval = value; }

    /// Takes this object's colliders, the ones the Colliders form of DisableAfterUse switches off.
    void Awake() override;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

protected:
    /// Where the contact calls lead; continuing contacts only when ProcessWithin is set.
    virtual void EnterContact(Engine::GameObject* other) = 0;
    virtual void StayContact(Engine::GameObject* other) = 0;
    virtual void ExitContact(Engine::GameObject* other) = 0;

    /// The tests before a contact is handled. An accepted enter or stay starts its interval.
    bool AcceptEnter(const Engine::GameObject* other);
    bool AcceptStay(const Engine::GameObject* other);
    bool AcceptExit(const Engine::GameObject* other) const;
    /// After a handled enter: the configured form of switching off.
    void DisableAfterEnter();

    static void RegisterDisableAfterUseType(Engine::TypeRegistry& registry);

    /// The shared fields in their stored order, with the subclass's enter and within data in
    /// their places; the subclass adds what follows.
    template <class T, class Data>
    static Engine::ClassBuilder<T>& DescribeContactFields(Engine::ClassBuilder<T>& builder, Data T::*enter,
                                                          Data T::*within)
    {
        return builder.Field("_collidingTag", &ContactComponent::_collidingTag)
            .Field("_interval", &ContactComponent::_interval)
            .Field("_disableAfterUse", &ContactComponent::_disableAfterUse)
            .Field("_onlyWhenLevelRunning", &ContactComponent::_onlyWhenLevelRunning)
            .Field("_enter", enter)
            .Field("_processWithin", &ContactComponent::_processWithin)
            .Field("_runInterval", &ContactComponent::_runInterval)
            .Field("_within", within);
    }

private:
    bool Accepts(const Engine::GameObject* other) const;

    std::string _collidingTag = "Player";
    float _interval = 0;
    DisableAfterUseType _disableAfterUse = DisableAfterUseType::None;
    bool _onlyWhenLevelRunning = true;
    bool _processWithin = false;
    float _runInterval = 0;

    std::vector<Engine::Ref<Engine::Collider>> m_colliders;
    std::vector<Engine::Ref<Engine::Collider2D>> m_colliders2D;
    float m_lastTriggerTime = -1000;
    float m_lastWithinTime = 0;
    bool m_processingDisabled = false;
};

} // namespace Brantel::GameStructure::Game::Components::AbstractClasses
