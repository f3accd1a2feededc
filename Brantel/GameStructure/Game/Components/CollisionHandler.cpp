#include "Brantel/GameStructure/Game/Components/CollisionHandler.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <memory>

namespace Brantel::GameStructure::Game::Components {

using ObjectModel::GameActionHelper;

CollisionHandler::InvocationContext CollisionHandler::ContextFor(Engine::GameObject* other)
{
    // A context is never changed once made, so the one made for the same other object serves
    // again; the object is told apart by its handle, so a new object at the same address is not
    // taken for it. Contacts with one partner repeat a lot, and the actions keep their context
    // without any reference counting when it stays the same.
    const Engine::ObjectHandle handle = other ? other->handle() : Engine::ObjectHandle{};
    if (!m_lastContext || m_lastContext->OtherGameObject.handle() != handle) {
        auto context = std::make_shared<ObjectModel::GameAction::GameActionInvocationContext>();
        context->OtherGameObject = other;
        m_lastContext = std::move(context);
    }
    return m_lastContext;
}

void CollisionHandler::Start()
{
    GameActionHelper::InitialiseGameActions(_enter.ActionReferences(), this);
    GameActionHelper::InitialiseGameActions(_within.ActionReferences(), this);
    GameActionHelper::InitialiseGameActions(_exit.ActionReferences(), this);
}

void CollisionHandler::Run(TriggerData& data, const InvocationContext& context)
{
    GameActionHelper::ExecuteGameActions(data.ActionReferences(), false, context);
    // The callback's calls without an argument of their own receive the other object.
    data.Callback().Invoke(Engine::Ref<Engine::Object>(context->OtherGameObject.get()));
}

void CollisionHandler::EnterContact(Engine::GameObject* other)
{
    if (!AcceptEnter(other))
        return;
    const InvocationContext context = ContextFor(other);
    Run(_enter, context);
    EnterOccurred(context);
    DisableAfterEnter();
}

void CollisionHandler::StayContact(Engine::GameObject* other)
{
    if (!AcceptStay(other))
        return;
    const InvocationContext context = ContextFor(other);
    Run(_within, context);
    StayOccurred(context);
}

void CollisionHandler::ExitContact(Engine::GameObject* other)
{
    if (!_processExit || !AcceptExit(other))
        return;
    const InvocationContext context = ContextFor(other);
    Run(_exit, context);
    ExitOccurred(context);
}

void CollisionHandler::RegisterType(Engine::TypeRegistry& registry)
{
    RegisterDisableAfterUseType(registry);
    auto builder = registry.Class<CollisionHandler, Engine::MonoBehaviour>(
        "Brantel.GameStructure.Game.Components.CollisionHandler");
    DescribeContactFields(builder, &CollisionHandler::_enter, &CollisionHandler::_within)
        .Field("_processExit", &CollisionHandler::_processExit)
        .Field("_exit", &CollisionHandler::_exit);
}

} // namespace Brantel::GameStructure::Game::Components
