/*
 * Clears an object's children at once and builds its slash-separated path by recursing up the
 * parents.
 */
#include "Brantel/GameObjects/GameObjectExtensions.h"

namespace Brantel::GameObjects {

void GameObjectExtensions::DestroyChildren(Engine::GameObject* gameObject)
{
    Engine::Transform* transform = gameObject->transform();
    for (int32_t i = transform->childCount() - 1; i >= 0; --i)
        Engine::Object::Destroy(transform->GetChild(i)->gameObject());
    // Detaching waits until the loop is done, because GetChild needs the children still attached.
    transform->DetachChildren();
}

std::string GameObjectExtensions::GetPath(const Engine::GameObject* gameObject)
{
    const Engine::GameObject* parent = gameObject->parentObject();
    return (parent ? GetPath(parent) : std::string()) + "/" + gameObject->name();
}

} // namespace Brantel::GameObjects
