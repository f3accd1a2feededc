/*
 * Destroys objects, or their parents, when they touch this one. The trigger and collision hooks,
 * in 3D and 2D, reduce their arguments to the other game object and hand it to Touched, which
 * holds the tag filter and the choice of what to destroy.
 */
#include "Brantel/Display/Placement/Components/ObjectDestroyer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Placement::Components {

// A null collider is passed on as a null object, which Touched ignores.
void ObjectDestroyer::OnTriggerEnter(Engine::Collider* other) { Touched(other ? other->gameObject() : nullptr); }

void ObjectDestroyer::OnCollisionEnter(const Engine::Collision& collision) { Touched(collision.gameObject); }

void ObjectDestroyer::OnTriggerEnter2D(Engine::Collider2D* other) { Touched(other ? other->gameObject() : nullptr); }

void ObjectDestroyer::OnCollisionEnter2D(const Engine::Collision2D& collision) { Touched(collision.gameObject); }

void ObjectDestroyer::Touched(Engine::GameObject* other)
{
    // The tag is tested on the object that touched, even when its parent is the one to be
    // destroyed. With DestroyTag "Obstacle", an untagged child of a tagged parent is therefore
    // ignored.
    if (!other || (!DestroyTag.empty() && !other->CompareTag(DestroyTag)))
        return;
    // This mode returns early, so the parent is looked up only for the other mode.
    if (DestroyMode == DestroyModeType::DestroyCollidingGameObject) {
        Engine::Object::Destroy(other);
        return;
    }
    // A root object has no parent to destroy; it is left alone.
    if (Engine::Transform* parent = other->transform()->parent())
        Engine::Object::Destroy(parent->gameObject());
}

void ObjectDestroyer::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<DestroyModeType>(
        "Brantel.Display.Placement.Components.ObjectDestroyer.DestroyModeType",
        {{"DestroyCollidingGameObject", DestroyModeType::DestroyCollidingGameObject},
         {"DestroyCollidingParentGameObject", DestroyModeType::DestroyCollidingParentGameObject}});
    registry.Class<ObjectDestroyer, Engine::MonoBehaviour>("Brantel.Display.Placement.Components.ObjectDestroyer")
        .Field("DestroyMode", &ObjectDestroyer::DestroyMode)
        .Field("DestroyTag", &ObjectDestroyer::DestroyTag);
}

} // namespace Brantel::Display::Placement::Components
