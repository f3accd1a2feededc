/*
 * Stores only a local position, rotation and scale; world values are worked out on each read by
 * walking up the parents, and world setters convert back into the parent's space. The hierarchy
 * itself lives in the GameObjects, whose child lists, like a scene's root list, own their objects
 * through unique_ptr. Reparenting and reordering therefore move ownership between or within those
 * lists. SetParent also refreshes the active state and tells the runtime when it changed.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>

namespace Engine {

Vector3 Transform::localEulerAngles() const { return QuaternionToEuler(m_localRotation); }
void Transform::SetLocalEulerAngles(Vector3 degrees) { m_localRotation = EulerToQuaternion(degrees); }

Matrix4x4 Transform::localToWorldMatrix() const
{
    // Applied right to left: scale, then rotation, then translation. With scale 2, a 90 degree
    // turn about z and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0),
    // then (5, 2, 0).
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                      glm::scale(Matrix4x4(1.0f), m_localScale);
    if (const Transform* p = parent())
        return p->localToWorldMatrix() * local;
    return local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const
{
    if (const Transform* p = parent())
        return p->TransformPoint(m_localPosition);
    return m_localPosition;
}

void Transform::SetPosition(Vector3 world)
{
    // Undoes the parent's whole matrix: under an unrotated parent at (10, 0, 0) with scale 2,
    // world (14, 0, 0) is stored as (2, 0, 0).
    if (const Transform* p = parent())
        m_localPosition = p->InverseTransformPoint(world);
    else
        m_localPosition = world;
}

Quaternion Transform::rotation() const
{
    if (const Transform* p = parent())
        return p->rotation() * m_localRotation;
    return m_localRotation;
}

void Transform::SetRotation(Quaternion world)
{
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // stops rounding errors from building up over repeated calls.
    if (const Transform* p = parent())
        m_localRotation = glm::normalize(glm::inverse(p->rotation()) * world);
    else
        m_localRotation = glm::normalize(world);
}

Vector3 Transform::eulerAngles() const { return QuaternionToEuler(rotation()); }
void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(EulerToQuaternion(degrees)); }

Vector3 Transform::lossyScale() const
{
    // A per-axis product that ignores rotation, so it cannot express the skew that a rotated child
    // gets under an unevenly scaled parent.
    if (const Transform* p = parent())
        return p->lossyScale() * m_localScale;
    return m_localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return Vector3(localToWorldMatrix() * Vector4(local, 1.0f)); }
Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}
// Rotation only: scale and position are left out, so the vector keeps its length.
Vector3 Transform::TransformDirection(Vector3 local) const { return rotation() * local; }

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }

void Transform::Translate(Vector3 delta, bool worldSpace)
{
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace)
{
    const Quaternion q = EulerToQuaternion(eulerDegrees);
    // Multiplying on the left turns about the world axes and needs the full world rotation;
    // multiplying on the right turns about the object's own axes, so the local rotation is enough.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        m_localRotation = glm::normalize(m_localRotation * q);
}

void Transform::Rotate(Vector3 axis, float angleDegrees, bool worldSpace)
{
    // The axis may have any length except zero, as it is normalized here.
    const Quaternion q = glm::angleAxis(angleDegrees * Mathf::Deg2Rad, glm::normalize(axis));
    if (worldSpace)
        SetRotation(q * rotation());
    else
        m_localRotation = glm::normalize(m_localRotation * q);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp)
{
    const Vector3 dir = worldTarget - position();
    // A target at the object's own position gives no direction to normalize, so the rotation is
    // left as it is.
    if (glm::length(dir) < 1e-6f)
        return;
    // Looking along +z, as cameras and forward() do.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

Transform* Transform::parent() const
{
    GameObject* go = gameObject();
    return go && go->parentObject() ? go->parentObject()->transform() : nullptr;
}

Transform* Transform::root() const
{
    const Transform* t = this;
    while (Transform* p = t->parent())
        t = p;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    GameObject* go = gameObject();
    if (!go)
        return;
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    // Setting the same parent again changes nothing, not even the sibling order.
    if (target == go->parentObject())
        return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("SetParent would make an object its own ancestor; ignored", go);
        return;
    }
    // World values and the scene must be read before the move, because they depend on the old
    // place in the hierarchy.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* scene = go->scene();

    auto& from = go->OwnerList();
    auto it = std::find_if(from.begin(), from.end(), [go](const auto& p) { return p.get() == go; });
    if (it == from.end())
        return;
    // Ownership is taken out first; erasing the entry while it still held the pointer would
    // destroy the object.
    std::unique_ptr<GameObject> moved = std::move(*it);
    from.erase(it);

    if (target) {
        moved->m_parent = target;
        // Only a root records its scene here; a child has the field cleared. Either way the object
        // goes to the end of its new list.
        moved->m_scene = nullptr;
        target->m_children.push_back(std::move(moved));
    } else {
        Runtime* rt = Runtime::Current();
        Scene* dest = scene ? scene : (rt ? &rt->activeScene() : nullptr);
        moved->m_parent = nullptr;
        moved->m_scene = dest;
        dest->m_roots.push_back(std::move(moved));
    }
    if (worldPositionStays) {
        // The new parent link is already set, so these setters convert into the new parent's
        // space.
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1.0f);
        // World scale 6 under a parent of scale 2 is stored as 3. On an axis where the parent's
        // scale is practically zero, the world value is kept instead of dividing.
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        m_localScale = Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                               safeDiv(worldScale.z, parentScale.z));
    }
    // The flag still holds its value from before the move. A root counts as having an active
    // parent, and the runtime hears of the move only if the result differs.
    const bool before = go->activeInHierarchy();
    go->UpdateActiveInHierarchy(target ? target->activeInHierarchy() : true);
    if (before != go->activeInHierarchy())
        if (Runtime* rt = Runtime::Current())
            RuntimeAccess::ActiveChanged(*rt, go, go->activeInHierarchy());
}

int32_t Transform::childCount() const
{
    return gameObject() ? static_cast<int32_t>(gameObject()->children().size()) : 0;
}

Transform* Transform::GetChild(int32_t index) const
{
    GameObject* go = gameObject();
    if (!go || index < 0 || index >= childCount())
        return nullptr;
    return go->children()[static_cast<size_t>(index)]->transform();
}

int32_t Transform::GetSiblingIndex() const
{
    GameObject* go = gameObject();
    if (!go)
        return 0;
    const auto& list = go->OwnerList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go)
            return static_cast<int32_t>(i);
    return 0;
}

void Transform::SetSiblingIndex(int32_t index)
{
    GameObject* go = gameObject();
    if (!go)
        return;
    auto& list = go->OwnerList();
    const int32_t current = GetSiblingIndex();
    // Out-of-range values become the first or last place, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int32_t>(list.size()) - 1);
    if (index == current)
        return;
    std::unique_ptr<GameObject> moved = std::move(list[static_cast<size_t>(current)]);
    list.erase(list.begin() + current);
    // The index is the final place, counted after the removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    list.insert(list.begin() + index, std::move(moved));
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int32_t>::max()); }

Transform* Transform::Find(std::string_view path) const
{
    // Follows one name per level, so "Arm/Hand" looks for Arm among the children, then Hand among
    // Arm's. The first child with a matching name is taken, with no return to a later namesake if
    // the rest of the path fails. An empty path gives this transform.
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (int32_t i = 0; i < current->childCount(); ++i)
            if (current->GetChild(i)->gameObject()->name() == part) {
                next = current->GetChild(i);
                break;
            }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const
{
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent())
        if (t == other)
            return true;
    return false;
}

void Transform::DetachChildren()
{
    // Taking the last child first means no remaining sibling shifts in the list; the children join
    // the roots in reverse order, keeping their world placement.
    while (childCount() > 0)
        GetChild(childCount() - 1)->SetParent(nullptr, true);
}

} // namespace Engine
