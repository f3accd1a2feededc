#pragma once
// The older contact component: the same filters and timing as CollisionHandler, with a fixed
// menu of effects instead of action lists. Kept for existing scenes; it says so when created.

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/BoundEvent.h"
#include "Engine/Reflection/FieldInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Game::Components {

class GenericCollider : public Engine::MonoBehaviour {
public:
    enum class DisableAfterUseType : int32_t { None = 0, ThisComponent = 1, GameObject = 2, Colliders = 3 };

    /// The effects of one kind of contact, run in field order.
    class TriggerData {
    public:
        Engine::Ref<Engine::GameObject> _instantiatePrefab;
        /// An object pool's name; not acted on.
        std::string _addPooledItem;
        Engine::Ref<Engine::AudioClip> _audioClip;
        std::vector<Engine::Ref<Engine::GameObject>> _enableGameObjects;
        std::vector<Engine::Ref<Engine::GameObject>> _disableGameObjects;
        Engine::BoundEvent _callback;

        static void DescribeFields(Engine::RecordFields<TriggerData>& fields)
        {
            fields.Field("_instantiatePrefab", &TriggerData::_instantiatePrefab)
                .Field("_addPooledItem", &TriggerData::_addPooledItem)
                .Field("_audioClip", &TriggerData::_audioClip)
                .Field("_enableGameObjects", &TriggerData::_enableGameObjects)
                .Field("_disableGameObjects", &TriggerData::_disableGameObjects)
                .Field("_callback", &TriggerData::_callback);
        }
    };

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
    TriggerData& Exit() { return _exit; }

    void Awake() override;

    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

    virtual void ProcessEnter(Engine::GameObject* other);
    virtual void EnterOccurred(Engine::GameObject* other) { (void)other; }
    virtual void ProcessStay(Engine::GameObject* other);
    virtual void StayOccurred(Engine::GameObject* other) { (void)other; }
    virtual void ProcessExit(Engine::GameObject* other);
    virtual void ExitOccurred(Engine::GameObject* other) { (void)other; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool Accepts(const Engine::GameObject* other) const;
    void Run(TriggerData& data, Engine::GameObject* other);
    void StayIfProcessed(Engine::GameObject* other);

    std::string _collidingTag = "Player";
    float _interval = 0;
    DisableAfterUseType _disableAfterUse = DisableAfterUseType::None;
    bool _onlyWhenLevelRunning = true;
    TriggerData _enter;
    bool _processWithin = false;
    float _runInterval = 0;
    TriggerData _within;
    TriggerData _exit;

    std::vector<Engine::Ref<Engine::Collider>> m_colliders;
    std::vector<Engine::Ref<Engine::Collider2D>> m_colliders2D;
    float m_lastTriggerTime = -1000;
    float m_lastWithinTime = 0;
    bool m_processingDisabled = false;
};

} // namespace Brantel::GameStructure::Game::Components
