#pragma once
// Turns physics contacts with tagged objects into game logic: an action list and a bound
// callback for contact begin, continuing contact and contact end, each naming the other object.
// All twelve contact calls (2D and 3D, trigger and solid) lead to the same three steps.

#include "Brantel/GameStructure/Game/Components/AbstractClasses/ContactComponent.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameAction.h"
#include "Brantel/GameStructure/Game/ObjectModel/GameActionReference.h"
#include "Engine/Reflection/BoundEvent.h"
#include "Engine/Reflection/FieldInfo.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Game::Components {

class CollisionHandler : public AbstractClasses::ContactComponent {
public:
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

    TriggerData& Enter() { return _enter; }
    TriggerData& Within() { return _within; }
    bool ProcessExit() const { return _processExit; }
    void SetProcessExit(bool value) { _processExit = value; }
    TriggerData& Exit() { return _exit; }

    void Start() override;

    /// Hooks for subclasses, after the trigger data has run; nothing in the base.
    virtual void EnterOccurred(const InvocationContext& context) { (void)context; }
    virtual void StayOccurred(const InvocationContext& context) { (void)context; }
    virtual void ExitOccurred(const InvocationContext& context) { (void)context; }

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void EnterContact(Engine::GameObject* other) override;
    void StayContact(Engine::GameObject* other) override;
    void ExitContact(Engine::GameObject* other) override;

private:
    static void Run(TriggerData& data, const InvocationContext& context);
    InvocationContext ContextFor(Engine::GameObject* other);

    TriggerData _enter;
    TriggerData _within;
    bool _processExit = false;
    TriggerData _exit;
    InvocationContext m_lastContext;
};

} // namespace Brantel::GameStructure::Game::Components
