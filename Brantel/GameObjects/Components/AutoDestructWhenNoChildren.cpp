/*
 * Checks each frame whether its object has children left and, when there are none, deactivates or
 * destroys that object.
 */
#include "Brantel/GameObjects/Components/AutoDestructWhenNoChildren.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameObjects::Components {

void AutoDestructWhenNoChildren::Update()
{
    Engine::GameObject* owner = gameObject();
    // No record is kept of earlier children, so a container that is empty from the beginning goes
    // at its first Update.
    if (owner->transform()->childCount() != 0)
        return;
    if (OnlyDeactivate)
        owner->SetActive(false);
    else
        Engine::Object::Destroy(owner);
}

void AutoDestructWhenNoChildren::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<AutoDestructWhenNoChildren, Engine::MonoBehaviour>(
            "Brantel.GameObjects.Components.AutoDestructWhenNoChildren")
        .Field("OnlyDeactivate", &AutoDestructWhenNoChildren::OnlyDeactivate);
}

} // namespace Brantel::GameObjects::Components
