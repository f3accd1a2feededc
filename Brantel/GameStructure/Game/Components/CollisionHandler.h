#pragma once
// Turns physics contacts with tagged objects into game logic: an action list and a bound
// callback for contact begin, continuing contact and contact end, each naming the other object.
// All twelve contact calls (2D and 3D, trigger and solid) lead to the same three steps.

#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameActionReference.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Reflection/BoundEvent.h"
#include "Engine/Reflection/FieldInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Game::Components {

class CollisionHandler : public Engine::MonoBehaviour {
public:
    enum class DisableAfterUseType : int32_t { None = 0, ThisComponent = 1, GameObject = 2, Colliders = 3 };

    /// What one kind of contact does: the actions first, then the callback with the other object.
    class TriggerData {
    public:
        std::vector<ObjectModel::GameActionReference>& ActionReferences() { return _actionReferences; }
        void SetActionReferences(std::vector<ObjectModel::GameActionReference> value)
        {
            _actionReferences = std::move(value);
        }
        Engine::BoundEvent& Callback() { return _callback; }

        static void DescribeFields(Engine::RecordFields<TriggerData>& fields)
        {
            fields.Field("_actionReferences", &TriggerData::_actionReferences)
                .Field("_callback", &TriggerData::_callback);
        }

    private:
        std::vector<ObjectModel::GameActionReference> _actionReferences;
        Engine::BoundEvent _callback;
    };

    using InvocationContext = ObjectModel::GameAction::SharedInvocationContext;

    const std::string& CollidingTag() const { return _collidingTag; }
    void SetCollidingTag(std::string value) { _collidingTag = std::move(value); }
    float Interval() const { return _interval; }
    void SetInterval(float value) { _interval = value; }
    DisableAfterUseType DisableAfterUse() const { return _disableAfterUse; }
    void SetDisableAfterUse(DisableAfterUseType value) { _disableAfterUse = value; }
    bool OnlyWhenLevelRunning() const { return _onlyWhenLevelRunning; }
    void SetOnlyWhenLevelRunning(bool value) { _onlyWhenLevelRunning = value; }
    TriggerData& Enter() { return _enter; }
    bool ProcessWithin() const { return _processWithin; }
    void SetProcessWithin(bool value) { _processWithin = value; }
    float RunInterval() const { return _runInterval; }
    void SetRunInterval(float value) { _runInterval = value; }
    TriggerData& Within() { return _within; }
    bool ProcessExit() const { return _processExit; }
    void SetProcessExit(bool value) { _processExit = value; }
    TriggerData& Exit() { return _exit; }

    void Awake() override;
    void Start() override;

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

    /// Hooks for subclasses, after the trigger data has run; nothing in the base.
    virtual void EnterOccurred(const InvocationContext& context) { (void)context; }
    virtual void StayOccurred(const InvocationContext& context) { (void)context; }
    virtual void ExitOccurred(const InvocationContext& context) { (void)context; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ProcessEnter(Engine::GameObject* other);
    void ProcessStay(Engine::GameObject* other);
    void ProcessExitContact(Engine::GameObject* other);
    bool Accepts(const Engine::GameObject* other) const;
    static void Run(TriggerData& data, const InvocationContext& context);

    std::string _collidingTag = "Player";
    float _interval = 0;
    DisableAfterUseType _disableAfterUse = DisableAfterUseType::None;
    bool _onlyWhenLevelRunning = true;
    TriggerData _enter;
    bool _processWithin = false;
    float _runInterval = 0;
    TriggerData _within;
    bool _processExit = false;
    TriggerData _exit;

    std::vector<Engine::Ref<Engine::Collider>> m_colliders;
    std::vector<Engine::Ref<Engine::Collider2D>> m_colliders2D;
    float m_lastTriggerTime = -1000;
    float m_lastWithinTime = 0;
    bool m_processingDisabled = false;
};

} // namespace Brantel::GameStructure::Game::Components
