/*
 * Turns accepted contacts into effects. An enter, stay or exit must first pass the matching Accept
 * test; Run then carries out that contact's TriggerData, and the matching Occurred hook follows,
 * which is where derived colliders add their own result. The three data sets share one Run, so
 * they differ in content and not in behaviour.
 */
#include "Brantel/GameStructure/Game/Components/GenericCollider.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::Components {

void GenericCollider::Awake()
{
    ContactComponent::Awake();
    Debugging::MyDebug::LogWarning(
        gameObject()->name() +
        " : All old colliders are replaced in favour of the new, more powerful, Game Collider (Add Component | "
        "Brantel | Game Structure | Game Collider) and will in the future be removed. Please convert your game to use "
        "this new component.");
}

void GenericCollider::ProcessEnter(Engine::GameObject* other)
{
    if (!AcceptEnter(other))
        return;
    Run(_enter, other);
    EnterOccurred(other);
    // Comes after the effects and the hook; stay and exit have no such step.
    DisableAfterEnter();
}

void GenericCollider::ProcessStay(Engine::GameObject* other)
{
    if (!AcceptStay(other))
        return;
    Run(_within, other);
    StayOccurred(other);
}

void GenericCollider::ProcessExit(Engine::GameObject* other)
{
    if (!AcceptExit(other))
        return;
    Run(_exit, other);
    ExitOccurred(other);
}

void GenericCollider::Run(TriggerData& data, Engine::GameObject* other)
{
    // The new object takes this object's position, but a fixed rotation rather than this object's
    // own.
    if (Engine::GameObject* prefab = data._instantiatePrefab.get())
        Engine::Instantiate(prefab, transform()->position(), Engine::Quaternion(1, 0, 0, 0));
    if (Engine::AudioClip* clip = data._audioClip.get(); clip && GameManager::IsActive())
        GameManager::Instance()->PlayEffect(clip, 1, 1);
    // Copied: an activation may run code that edits these lists.
    const auto enable = data._enableGameObjects;
    for (const auto& object : enable)
        if (object)
            object->SetActive(true);
    // Copied after the enabling loop, so it includes edits made by those activations. An object in
    // both lists ends up inactive, because this loop runs second.
    const auto disable = data._disableGameObjects;
    for (const auto& object : disable)
        if (object)
            object->SetActive(false);
    // Runs last, so listeners find the listed objects already switched.
    data._callback.Invoke(Engine::Ref<Engine::Object>(other));
}

void GenericCollider::RegisterType(Engine::TypeRegistry& registry)
{
    RegisterDisableAfterUseType(registry);
    auto builder =
        registry.Class<GenericCollider, Engine::MonoBehaviour>("Brantel.GameStructure.Game.Components.GenericCollider");
    DescribeContactFields(builder, &GenericCollider::_enter, &GenericCollider::_within)
        .Field("_exit", &GenericCollider::_exit);
}

} // namespace Brantel::GameStructure::Game::Components
