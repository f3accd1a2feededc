#pragma once
// The older contact component: the same filters and timing as CollisionHandler, with a fixed
// menu of effects instead of action lists. Kept for existing scenes; it says so when created.

#include "Brantel/GameStructure/Game/Components/AbstractClasses/ContactComponent.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/BoundEvent.h"
#include "Engine/Reflection/FieldInfo.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Game::Components {

class GenericCollider : public AbstractClasses::ContactComponent {
public:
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

    TriggerData& Enter() { return _enter; }
    TriggerData& Within() { return _within; }
    TriggerData& Exit() { return _exit; }

    void Awake() override;

    virtual void ProcessEnter(Engine::GameObject* other);
    virtual void EnterOccurred(Engine::GameObject* other) { (void)other; }
    virtual void ProcessStay(Engine::GameObject* other);
    virtual void StayOccurred(Engine::GameObject* other) { (void)other; }
    virtual void ProcessExit(Engine::GameObject* other);
    virtual void ExitOccurred(Engine::GameObject* other) { (void)other; }

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void EnterContact(Engine::GameObject* other) override { ProcessEnter(other); }
    void StayContact(Engine::GameObject* other) override { ProcessStay(other); }
    void ExitContact(Engine::GameObject* other) override { ProcessExit(other); }

private:
    void Run(TriggerData& data, Engine::GameObject* other);

    TriggerData _enter;
    TriggerData _within;
    TriggerData _exit;
};

} // namespace Brantel::GameStructure::Game::Components
