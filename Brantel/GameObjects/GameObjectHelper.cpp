/*
 * Walks a scene hierarchy down by recursion and up by parent links to find objects by name, and
 * changes layers, children and active state. Both name searches pass over objects marked for
 * destruction, but differently: the downward one drops the whole subtree, the upward one steps
 * past the object and goes on.
 */
#include "Brantel/GameObjects/GameObjectHelper.h"

#include "Engine/Core/LayerMask.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Brantel::GameObjects {

Engine::GameObject* GameObjectHelper::GetChildNamedGameObject(Engine::GameObject* thisGameObject, std::string_view name,
                                                              bool includeInactive)
{
    // A destroyed object's children go with it.
    if (thisGameObject->IsMarkedForDestruction() || (!includeInactive && !thisGameObject->activeInHierarchy()))
        return nullptr;
    // Tested before the children, so an object wins over a descendant of the same name.
    if (thisGameObject->name() == name)
        return thisGameObject;
    // The first child whose subtree has a match ends the search: if A has the children B (holding
    // an X) and X, the X under B is returned.
    for (const auto& child : thisGameObject->children())
        if (Engine::GameObject* found = GetChildNamedGameObject(child.get(), name, includeInactive))
            return found;
    return nullptr;
}

Engine::GameObject* GameObjectHelper::GetParentNamedGameObject(Engine::GameObject* thisGameObject,
                                                               std::string_view name)
{
    for (Engine::GameObject* g = thisGameObject; g; g = g->parentObject())
        if (g->name() == name && !g->IsMarkedForDestruction())
            return g;
    return nullptr;
}

void GameObjectHelper::DisableGameObjectForRemoval(Engine::GameObject* gameObject)
{
    if (auto* collider = gameObject->GetComponent<Engine::Collider2D>())
        collider->SetEnabled(false);
    if (auto* body = gameObject->GetComponent<Engine::Rigidbody2D>())
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    gameObject->transform()->SetPosition(Engine::Vector3(0, -20, 0));
}

void GameObjectHelper::SetLayerRecursive(Engine::GameObject* gameObject, std::string_view layerName)
{
    const int32_t layer = Engine::LayerMask::NameToLayer(layerName);
    // A negative number stands for an unknown name. The name is looked up once here, and the int
    // overload does the recursion.
    if (layer >= 0)
        SetLayerRecursive(gameObject, layer);
}

void GameObjectHelper::SetLayerRecursive(Engine::GameObject* gameObject, int32_t layer)
{
    gameObject->SetLayer(layer);
    for (const auto& child : gameObject->children())
        SetLayerRecursive(child.get(), layer);
}

void GameObjectHelper::DestroyChildren(Engine::Transform* root)
{
    // Counting up to a fixed count relies on Destroy leaving the children attached; if they left
    // at once, the indexes would shift and children would be skipped.
    const int32_t count = root->childCount();
    for (int32_t i = 0; i < count; ++i)
        Engine::Object::Destroy(root->GetChild(i)->gameObject());
}

bool GameObjectHelper::SafeSetActive(Engine::GameObject* gameObject, bool value)
{
    if (!gameObject)
        return false;
    gameObject->SetActive(value);
    return true;
}

} // namespace Brantel::GameObjects
