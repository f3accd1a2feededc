/*
 * Start measures the model once: its lowest point and widest horizontal reach relative to the
 * pivot, and the height range it can be lifted through. LateUpdate then turns the model's present
 * height into a lift fraction from 0 to 1, which drives the disc's size and opacity. Start ends by
 * calling LateUpdate, so the disc is already placed before the first regular update.
 */
#include "App/ShadowUnderModel.h"

#include "App/MoveObjectYAxis.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Renderer.h"

#include <algorithm>
#include <cmath>

void ShadowUnderModel::Start()
{
    if (!model)
        return;
    const Engine::Vector3 pivot = model->transform()->position();
    float bottom = 0, radius = 0;
    bool any = false;
    for (const Engine::Renderer* renderer : model->GetComponentsInChildren<Engine::Renderer>(true)) {
        const Engine::Bounds b = renderer->bounds();
        // The first renderer sets the value outright. Taking the minimum with the initial 0 would
        // hide that a model's lowest point lies above its pivot.
        bottom = any ? std::min(bottom, b.min().y - pivot.y) : b.min().y - pivot.y;
        radius = std::max({radius, std::abs(b.min().x - pivot.x), std::abs(b.max().x - pivot.x),
                           std::abs(b.min().z - pivot.z), std::abs(b.max().z - pivot.z)});
        any = true;
    }
    m_bottom = bottom;
    m_low = m_high = pivot.y;
    if (const auto* lift = model->GetComponent<MoveObjectYAxis>()) {
        // The two limits may be set in either order; sorting them keeps the range in LateUpdate
        // from being negative.
        m_low = std::min(lift->minY, lift->maxY);
        m_high = std::max(lift->minY, lift->maxY);
    }
    // With a low of 1 and a bottom of -0.5 the disc lies at 0.48 and the floor at 0.47; the gaps
    // keep flat surfaces from sharing one depth and flickering.
    m_floor = m_low + m_bottom - 0.02f;
    m_size = radius * 2.2f;
    if (floor) {
        Engine::Vector3 p = floor->transform()->position();
        p.y = m_floor - 0.01f;
        floor->transform()->SetPosition(p);
    }
    LateUpdate();
}

void ShadowUnderModel::LateUpdate()
{
    if (!model)
        return;
    const Engine::Vector3 at = model->transform()->position();
    // A model without a lifting range counts as resting, which also avoids a division by zero.
    const float lifted = m_high > m_low ? std::clamp((at.y - m_low) / (m_high - m_low), 0.0f, 1.0f) : 0.0f;
    transform()->SetPosition({at.x, m_floor, at.z});
    // A resting size of 2 grows to 2.7 at the top.
    const float size = m_size * (1 + 0.35f * lifted);
    // The disc is the engine's 10-unit plane.
    transform()->SetLocalScale({size / 10, 1, size / 10});
    auto* renderer = GetComponent<Engine::Renderer>();
    if (!renderer)
        return;
    // Stepping aside without disabling: the component's state must not depend on the back-end.
    renderer->SetForceRenderingOff(Engine::RenderSystem::DrawsShadows());
    if (Engine::Material* material = renderer->material()) {
        Engine::Color c = material->color();
        // With the default opacities, half lifted gives 0.55 - 0.35 * 0.5 = 0.375.
        c.a = restingAlpha + (liftedAlpha - restingAlpha) * lifted;
        material->SetColor(c);
    }
}

void ShadowUnderModel::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ShadowUnderModel, Engine::MonoBehaviour>("ShadowUnderModel")
        .Field("model", &ShadowUnderModel::model)
        .Field("floor", &ShadowUnderModel::floor)
        .Field("restingAlpha", &ShadowUnderModel::restingAlpha)
        .Field("liftedAlpha", &ShadowUnderModel::liftedAlpha);
}
