#pragma once
// A camera: draws the layers in its culling mask from its object's placement, looking along the
// object's forward axis (+z) with +x to the right and +y up. Screen coordinates are pixels with
// the origin at the bottom-left corner; a screen point's z is the distance in front of the
// camera in world units.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics/Ray.h"

#include <vector>

namespace Engine {

class Camera : public Behaviour {
public:
    enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

    Camera();
    ~Camera() override;

    /// The first enabled camera on an active object tagged "MainCamera", or none.
    static Camera* main();
    /// Enabled cameras on active objects, in drawing order (lowest depth first, then creation).
    static std::vector<Camera*> allCameras();

    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    /// Half the view's height in world units (orthographic only).
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    /// Vertical field of view in degrees (perspective only).
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = Mathf::Clamp(degrees, 1e-5f, 179.0f); }
    float nearClipPlane() const { return m_near; }
    void SetNearClipPlane(float d) { m_near = d; }
    float farClipPlane() const { return m_far; }
    void SetFarClipPlane(float d) { m_far = d; }

    /// Width over height: the pixel rectangle's unless set explicitly.
    float aspect() const;
    void SetAspect(float aspect) { m_aspectOverride = aspect > 0 ? aspect : 0; }
    /// Returns to the aspect of the pixel rectangle.
    void ResetAspect() { m_aspectOverride = 0; }

    /// Drawing order among cameras: lower draws first.
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    Color backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color c) { m_backgroundColor = c; }
    /// Bit n set: objects on layer n are drawn. All layers by default.
    int32_t cullingMask() const { return m_cullingMask; }
    void SetCullingMask(int32_t mask) { m_cullingMask = mask; }
    /// True when this camera draws objects on `layer` (0..31).
    bool DrawsLayer(int32_t layer) const;

    /// Normalised viewport rectangle on the screen, (0, 0, 1, 1) by default.
    Rect rect() const { return m_rect; }
    void SetRect(Rect r) { m_rect = r; }
    /// The viewport in screen pixels.
    Rect pixelRect() const;
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;

    /// World to camera space (camera space looks down -z, as the GPU expects).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// The ray from the near plane through a screen point (parallel to forward when orthographic).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

private:
    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_fieldOfView = 60;
    float m_near = 0.3f;
    float m_far = 1000;
    float m_aspectOverride = 0;
    float m_depth = 0;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_backgroundColor{0.19f, 0.30f, 0.47f, 0};
    int32_t m_cullingMask = -1;
    Rect m_rect{0, 0, 1, 1};
};

} // namespace Engine
