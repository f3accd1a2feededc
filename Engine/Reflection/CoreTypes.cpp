#include "Engine/Reflection/CoreTypes.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {
namespace {

void RegisterGameObject(TypeRegistry& registry)
{
    // Game objects are made by the scene reader, never by name, so there is no factory and the
    // defaults are stated here.
    registry.Class<GameObject, Object>("Engine.GameObject")
        .Field("name", &GameObject::name, &GameObject::SetName)
        .Field("tag", &GameObject::tag, &GameObject::SetTag)
        .Default(std::string("Untagged"))
        .Field("layer", &GameObject::layer, &GameObject::SetLayer)
        .Default(int32_t{0})
        .Field("active", &GameObject::activeSelf, &GameObject::SetActive)
        .Default(true)
        .Method("SetActive", &GameObject::SetActive);
}

void RegisterTransform(TypeRegistry& registry)
{
    registry.Class<Transform, Component>("Engine.Transform")
        .Field("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Field("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Field("localScale", &Transform::localScale, &Transform::SetLocalScale)
        // Designers may give the rotation as Euler angles in degrees; it is saved as localRotation.
        .Field("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .ReadOnly();
}

void RegisterBehaviour(TypeRegistry& registry)
{
    registry.Class<Behaviour, Component>("Engine.Behaviour")
        .Field("enabled", &Behaviour::enabled, &Behaviour::SetEnabled)
        .Default(true)
        .Method("SetEnabled", &Behaviour::SetEnabled);
    registry.Class<MonoBehaviour, Behaviour>("Engine.MonoBehaviour");
}

} // namespace

void RegisterCoreTypes(TypeRegistry& registry)
{
    registry.Class<Object>("Engine.Object");
    RegisterGameObject(registry);
    registry.Class<Component, Object>("Engine.Component");
    RegisterTransform(registry);
    RegisterBehaviour(registry);
}

} // namespace Engine
