#pragma once
// Destroys what touches this object (or that thing's parent), optionally only objects with a tag.

#include "Engine/Core/Behaviour.h"

#include <string>

namespace Engine {
class GameObject;
class TypeRegistry;
} // namespace Engine

namespace Brantel::Display::Placement::Components {

class ObjectDestroyer : public Engine::MonoBehaviour {
public:
    enum class DestroyModeType : int32_t { DestroyCollidingGameObject = 0, DestroyCollidingParentGameObject = 1 };

    DestroyModeType DestroyMode = DestroyModeType::DestroyCollidingGameObject;
    /// Only objects with this tag are destroyed; empty: everything.
    std::string DestroyTag = "Obstacle";

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Touched(Engine::GameObject* other);
};

} // namespace Brantel::Display::Placement::Components
