#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy. The world
// values are computed from the parent chain on demand.

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <string_view>

namespace Engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q) { m_localRotation = q; }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    void Translate(Vector3 delta, bool worldSpace = false);
    /// Rotates by Euler angles in degrees, about local axes (or world axes with worldSpace).
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void Rotate(Vector3 axis, float angleDegrees, bool worldSpace = false);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3(0, 1, 0));

    Transform* parent() const;
    Transform* root() const;
    /// Moves this object under `parent` (none: to its scene's roots), as its last child. With
    /// worldPositionStays the world placement is kept, otherwise the local values are. Cycles are
    /// refused. From inside a hook: the call order is unchanged; entering or leaving an inactive
    /// parent deactivates or activates at once.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int32_t childCount() const;
    Transform* GetChild(int32_t index) const;
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    /// The descendant at a "/"-separated path of child names ("Panel/Button"), or none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    /// Detaches every child to the scene root (keeping world placement).
    void DetachChildren();

protected:
    Vector3 m_localPosition{0, 0, 0};
    Quaternion m_localRotation{1, 0, 0, 0};
    Vector3 m_localScale{1, 1, 1};
};

} // namespace Engine
