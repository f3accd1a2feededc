/*
 * Schedules the removal of its own object as the component starts; the whole seconds become
 * Destroy's float delay.
 */
#include "App/SelfDestruct.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

void SelfDestruct::Start() { Engine::Object::Destroy(gameObject(), static_cast<float>(time)); }

void SelfDestruct::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SelfDestruct, Engine::MonoBehaviour>("SelfDestruct").Field("time", &SelfDestruct::time);
}
