/*
 * Converts points between world, viewport and screen space, builds the view and projection
 * matrices, and finds live cameras through a shared instance list that the constructor and
 * destructor maintain. Screen conversions pass through viewport space, which runs from 0 to 1
 * across the camera's rectangle, and pixelRect ties that to the current screen size. Point
 * conversions compute the projection from the camera's settings without using projectionMatrix, so
 * a change to either formula must be matched in the other.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/InstanceList.h"
#include "Engine/Core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

Camera::Camera() { InstanceList<Camera>::Add(this); }
Camera::~Camera() { InstanceList<Camera>::Remove(this); }

Camera* Camera::main()
{
    for (Camera* c : InstanceList<Camera>::All())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera"))
            return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras()
{
    std::vector<Camera*> out;
    for (Camera* c : InstanceList<Camera>::All())
        if (c->isActiveAndEnabled())
            out.push_back(c);
    // A stable sort keeps cameras of equal depth in list order; a plain sort could swap them.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

bool Camera::DrawsLayer(int32_t layer) const
{
    // Shifting a 32-bit value by a negative count or by 32 or more is undefined, so such layers
    // are turned away first.
    if (layer < 0 || layer > 31)
        return false;
    // Mask 5 (binary 101) draws layers 0 and 2; the default -1 has all 32 bits set.
    return (static_cast<uint32_t>(m_cullingMask) >> layer) & 1u;
}

Rect Camera::pixelRect() const
{
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // A rect of (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives (960, 0, 960, 1080).
    return Rect{m_rect.x * w, m_rect.y * h, m_rect.width * w, m_rect.height * h};
}

// Adding 0.5 before the cast rounds to the nearest pixel: 682.67 becomes 683, where the cast alone
// would give 682.
int32_t Camera::pixelWidth() const { return static_cast<int32_t>(pixelRect().width + 0.5f); }
int32_t Camera::pixelHeight() const { return static_cast<int32_t>(pixelRect().height + 0.5f); }

float Camera::aspect() const
{
    if (m_aspectOverride > 0)
        return m_aspectOverride;
    const Rect r = pixelRect();
    // A rectangle without height has no ratio; 1 avoids dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const
{
    // The object's +z is the viewing direction; the GPU's camera space looks down -z.
    const Transform* t = transform();
    // The object's scale is left out, so it does not stretch the view.
    const Matrix4x4 placement = glm::translate(Matrix4x4(1), t->position()) * glm::mat4_cast(t->rotation());
    // The inverse brings the world into the object's own space, then the scale flips z: a point 5
    // units ahead moves from z = 5 to z = -5.
    return glm::scale(Matrix4x4(1), Vector3(1, 1, -1)) * glm::inverse(placement);
}

Matrix4x4 Camera::projectionMatrix() const
{
    const float a = aspect();
    // The size is half the height, so size 5 at aspect 2 spans -10 to 10 across and -5 to 5
    // upwards.
    if (m_orthographic)
        return glm::ortho(-m_orthographicSize * a, m_orthographicSize * a, -m_orthographicSize, m_orthographicSize,
                          m_near, m_far);
    return glm::perspective(m_fieldOfView * Mathf::Deg2Rad, a, m_near, m_far);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector4 cam = worldToCameraMatrix() * Vector4(world, 1);
    // Positive in front of the camera. A point behind it gets a negative z and, in perspective,
    // mirrored x and y, so check z before using the position.
    const float distance = -cam.z;
    Vector2 ndc;
    if (m_orthographic) {
        ndc = Vector2(cam.x / (m_orthographicSize * aspect()), cam.y / m_orthographicSize);
    } else {
        // Half the view's height at distance 1. At 60 degrees it is about 0.577, so a point 10
        // ahead and 5.77 up has ndc y = 1 and lands on the top edge, viewport y = 1.
        const float halfH = std::tan(m_fieldOfView * Mathf::Deg2Rad * 0.5f);
        // A point on the camera plane has no projection; keep it finite.
        const float d = std::fabs(distance) > 1e-12f ? distance : 1e-12f;
        ndc = Vector2(cam.x / (d * halfH * aspect()), cam.y / (d * halfH));
    }
    return Vector3((ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, distance);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Vector2 ndc(viewport.x * 2 - 1, viewport.y * 2 - 1);
    // Measured along the forward axis, not along the slanted line to the point. In perspective, a
    // distance of 0 maps every viewport point to the camera's own position.
    const float distance = viewport.z;
    Vector3 cam;
    if (m_orthographic) {
        cam = Vector3(ndc.x * m_orthographicSize * aspect(), ndc.y * m_orthographicSize, -distance);
    } else {
        const float halfH = std::tan(m_fieldOfView * Mathf::Deg2Rad * 0.5f);
        cam = Vector3(ndc.x * halfH * aspect() * distance, ndc.y * halfH * distance, -distance);
    }
    return Vector3(glm::inverse(worldToCameraMatrix()) * Vector4(cam, 1));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    const Rect r = pixelRect();
    // A rectangle without width or height gives 0 on that axis instead of dividing by zero.
    return Vector3(r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0,
                   screen.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    const Rect r = pixelRect();
    return Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const
{
    const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, m_near));
    if (m_orthographic)
        return Ray(onNear, transform()->forward());
    // The direction runs from the camera to the near-plane point, so perspective rays need a
    // positive near distance.
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::RegisterType(TypeRegistry& registry)
{
    registry.Enum<CameraClearFlags>("Engine.Camera.CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                                       {"SolidColor", CameraClearFlags::SolidColor},
                                                                       {"Depth", CameraClearFlags::Depth},
                                                                       {"Nothing", CameraClearFlags::Nothing}});
    // Behaviour must be registered by now; otherwise Class returns an empty builder and the Field
    // calls below add nothing.
    registry.Class<Camera, Behaviour>("Engine.Camera")
        .Field("orthographic", &Camera::orthographic, &Camera::SetOrthographic)
        .Field("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane)
        .Field("depth", &Camera::depth, &Camera::SetDepth)
        .Field("clearFlags", &Camera::clearFlags, &Camera::SetClearFlags)
        .Field("backgroundColor", &Camera::backgroundColor, &Camera::SetBackgroundColor)
        .Field("cullingMask", &Camera::cullingMask, &Camera::SetCullingMask)
        .Field("rect", &Camera::rect, &Camera::SetRect);
}

} // namespace Engine
