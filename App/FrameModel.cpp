/*
 * Places a perspective camera so that a model stays inside a chosen part of the screen however it
 * is turned about the vertical or lifted. Fit runs at the start and again when LateUpdate sees a
 * new screen size. It has MeasureReach fill m_reach with points around the space the model can
 * sweep, then searches for the nearest distance at which their projection fits. Only the camera's
 * position changes, not its rotation.
 */
#include "App/FrameModel.h"

#include "App/MoveObjectYAxis.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAround = 24; // points on each circle of the reach

// Bounds in viewport units; they start inverted so that the first point sets all four edges.
struct Span {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    bool clipped = false; // a point before the near plane: the camera is too close
};

Span Project(const Engine::Camera& camera, const std::vector<Engine::Vector3>& points)
{
    Span s;
    for (const Engine::Vector3& p : points) {
        const Engine::Vector3 v = camera.WorldToViewportPoint(p);
        s.x0 = std::min(s.x0, v.x);
        s.x1 = std::max(s.x1, v.x);
        s.y0 = std::min(s.y0, v.y);
        s.y1 = std::max(s.y1, v.y);
        s.clipped = s.clipped || v.z <= camera.nearClipPlane();
    }
    return s;
}

} // namespace

void FrameModel::Start() { Fit(); }

void FrameModel::LateUpdate()
{
    if (Engine::Screen::width() != m_width || Engine::Screen::height() != m_height)
        Fit();
}

Engine::Rect FrameModel::view() const
{
    // A square screen counts as landscape.
    return Engine::Screen::height() > Engine::Screen::width() ? portraitView : landscapeView;
}

void FrameModel::MeasureReach()
{
    // Cleared first, so a missing model or one without renderers leaves the reach empty and Fit
    // stops.
    m_reach.clear();
    if (!model)
        return;
    const Engine::Vector3 pivot = model->transform()->position();
    // The parts' world boxes now; turning sweeps them round the vertical through the pivot.
    float radius = 0, bottom = 0, top = 0;
    bool any = false;
    std::vector<Engine::Renderer*> renderers = model->GetComponentsInChildren<Engine::Renderer>(true);
    for (const Engine::Renderer* renderer : renderers) {
        const Engine::Bounds b = renderer->bounds();
        const Engine::Vector3 lo = b.min() - pivot, hi = b.max() - pivot;
        // The farthest box corner seen from above gives the radius: offsets of 3 and 4 make 5.
        for (float x : {lo.x, hi.x})
            for (float z : {lo.z, hi.z})
                radius = std::max(radius, std::hypot(x, z));
        // The first box sets both heights outright; starting from 0 would stretch the range to the
        // pivot even for a model wholly above it.
        bottom = any ? std::min(bottom, lo.y) : lo.y;
        top = any ? std::max(top, hi.y) : hi.y;
        any = true;
    }
    if (!any)
        return;
    float low = pivot.y, high = pivot.y;
    if (const auto* lift = model->GetComponent<MoveObjectYAxis>()) {
        // The limits are heights of the pivot, in either order. With limits 0 and 2, bottom -1 and
        // top 3, the reach runs from -1 to 5.
        low = std::min(lift->minY, lift->maxY);
        high = std::max(lift->minY, lift->maxY);
    }
    for (float y : {low + bottom, high + top})
        for (int i = 0; i < kAround; ++i) {
            const float a = 2 * Engine::Mathf::PI * static_cast<float>(i) / kAround;
            // The polygon's corners lie on the circle; its edges would cut inside it.
            const float r = radius / std::cos(Engine::Mathf::PI / kAround);
            m_reach.push_back({pivot.x + r * std::cos(a), y, pivot.z + r * std::sin(a)});
        }
}

void FrameModel::Fit()
{
    // Stored before the checks, so a camera that cannot be framed is not tried again on each
    // frame.
    m_width = Engine::Screen::width();
    m_height = Engine::Screen::height();
    auto* camera = GetComponent<Engine::Camera>();
    if (!camera || camera->orthographic() || m_width <= 0 || m_height <= 0)
        return;
    MeasureReach();
    if (m_reach.empty())
        return;
    const Engine::Rect free = view();
    Engine::Vector3 centre(0, 0, 0);
    for (const Engine::Vector3& p : m_reach)
        centre += p;
    centre /= static_cast<float>(m_reach.size());
    Engine::Transform& t = *transform();
    const Engine::Vector3 forward = t.forward(), right = t.right(), up = t.up();
    const float tanHalf = std::tan(camera->fieldOfView() * 0.5f * Engine::Mathf::Deg2Rad);
    const float aspect = camera->aspect();

    // At a distance, slide the camera sideways until the reach sits in the middle of the free
    // part; the nearest distance at which it then fits wins (the span shrinks with distance).
    auto place = [&](float distance) {
        Engine::Vector3 offset(0, 0, 0);
        Span s;
        // Each sideways move changes the perspective and so the centre, which is why the
        // correction is repeated from the last offset.
        for (int pass = 0; pass < 6; ++pass) {
            t.SetPosition(centre - forward * distance + offset);
            s = Project(*camera, m_reach);
            const float dx = (free.x + free.width * 0.5f) - (s.x0 + s.x1) * 0.5f;
            const float dy = (free.y + free.height * 0.5f) - (s.y0 + s.y1) * 0.5f;
            // The view is 2 * distance * tanHalf high, which turns viewport fractions into world
            // units. At distance 10 with a 90 degree field of view, a dy of 0.1 moves the camera 2
            // units down, and the image rises.
            offset -= right * (dx * 2 * distance * tanHalf * aspect) + up * (dy * 2 * distance * tanHalf);
        }
        return s;
    };
    // Bisection between a distance taken to fit and one taken as too close; the first trial is
    // 100.25. The 200 itself is not tested, so if no trial fits the result stays at 200.
    float nearEnough = 200, tooNear = 0.5f;
    for (int step = 0; step < 40; ++step) {
        const float d = (nearEnough + tooNear) * 0.5f;
        const Span s = place(d);
        if (!s.clipped && s.x1 - s.x0 <= free.width && s.y1 - s.y0 <= free.height)
            nearEnough = d;
        else
            tooNear = d;
    }
    // The last trial may have been too near, so the camera is placed once more at the distance
    // found.
    place(nearEnough);
}

void FrameModel::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<FrameModel, Engine::MonoBehaviour>("FrameModel")
        .Field("model", &FrameModel::model)
        .Field("landscapeView", &FrameModel::landscapeView)
        .Field("portraitView", &FrameModel::portraitView)
        .Method("Fit", &FrameModel::Fit);
}
