/*
 * Turns the renderers, cameras and main light into ordered draw lists and sends them to the
 * installed back-end. Render and Screenshot both go through DrawFrame, which handles shadow
 * casters first, then each camera's draws with the debug lines after them, and the overlays last.
 * The draw list is collected anew for each camera, while one shadow pass serves them all.
 * RenderToTexture uses the same pass and draw collection for a single picture, outside that
 * sequence and without shadows, debug lines or overlays.
 */
#include "Engine/Core/ProcessState.h"
#include "Engine/Rendering/RenderSystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/GeometryUtility.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture2D.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// A blended draw waiting to be sorted, with its keys worked out once: sorting layer value, order
// in the layer, and distance from the eye.
struct Keyed {
    DrawItem item;
    int32_t layer;
    int32_t order;
    float distance;
};

struct OrderedOverlay {
    int32_t order;
    RenderSystem::Overlay draw;
};

std::vector<OrderedOverlay>& Overlays()
{
    static ProcessState<std::vector<OrderedOverlay>> overlays;
    return *overlays;
}

/// Stored object templates are not in any loaded scene: they are copied, never drawn.
bool IsStoredTemplateRenderer(const Renderer* r)
{
    Runtime* rt = Runtime::Current();
    return rt && r->gameObject()->scene() == &rt->templateScene();
}

} // namespace

void RenderSystem::AddOverlay(int32_t order, Overlay overlay)
{
    auto& list = Overlays();
    // Finds the place after all entries of the same order, so overlays with equal order draw in
    // the sequence they were added: a new 10 in 0, 10, 20 goes between 10 and 20.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int32_t o, const OrderedOverlay& e) { return o < e.order; });
    list.insert(at, {order, std::move(overlay)});
}

RenderSystem* RenderSystem::Current()
{
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindSystem<RenderSystem>() : nullptr;
}

RenderSystem* RenderSystem::Install(std::unique_ptr<RenderBackend> backend)
{
    Runtime* rt = Runtime::Current();
    if (!rt)
        return nullptr;
    RenderSystem* system = rt->FindSystem<RenderSystem>();
    if (!system)
        system = static_cast<RenderSystem*>(rt->AdoptSystem(std::make_unique<RenderSystem>()));
    // A second call swaps only the back-end and keeps the system, so pointers to the system stay
    // good. A null back-end makes Render do nothing and Screenshot fail.
    system->m_backend = std::move(backend);
    return system;
}

CameraPass RenderSystem::MakePass(const Camera& camera)
{
    CameraPass pass;
    pass.camera = &camera;
    pass.pixelRect = camera.pixelRect();
    pass.clearFlags = camera.clearFlags();
    pass.background = camera.backgroundColor();
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    // Without a main light the pass keeps its defaults, hasLight false and a black light colour.
    // The shadow is not set here; DrawFrame adds it.
    if (const Light* light = Light::mainDirectional()) {
        pass.hasLight = true;
        pass.lightDirection = light->direction();
        const Color c = light->color();
        pass.lightColor = Color(c.r * light->intensity(), c.g * light->intensity(), c.b * light->intensity(), 1);
    }
    return pass;
}

bool RenderSystem::DrawsShadows()
{
    const RenderSystem* system = Current();
    if (!system || !system->m_backend || !system->m_backend->supportsShadows())
        return false;
    // Tests the light as MakeShadowPass does but does not look at the casters, so this can be true
    // in a frame whose shadow pass stays disabled because nothing casts.
    const Light* light = Light::mainDirectional();
    return light && light->shadows() != LightShadows::None && light->shadowStrength() > 0;
}

std::vector<DrawItem> RenderSystem::CollectShadowCasters()
{
    std::vector<DrawItem> casters;
    // No camera is consulted: an object outside the view, or on a layer the camera skips, can
    // still throw its shadow into the picture. ShadowsOnly renderers pass here and are left out in
    // CollectDraws.
    for (const Renderer* r : Renderer::All()) {
        if (r->shadowCastingMode() == ShadowCastingMode::Off || !r->isActiveAndEnabled() || r->forceRenderingOff() ||
            !dynamic_cast<const MeshRenderer*>(r) || IsStoredTemplateRenderer(r))
            continue;
        const MeshFilter* filter = r->GetComponent<MeshFilter>();
        const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
        if (!mesh)
            continue;
        // Extra material slots draw the same surface again: one depth draw covers them all.
        const std::vector<Material*> mats = r->sharedMaterials();
        // A null slot counts as solid, since CollectDraws draws it with the default material. An
        // object with materials casts nothing only when all of them are transparent; one with no
        // slots still casts.
        const bool solid =
            std::any_of(mats.begin(), mats.end(), [](const Material* m) { return !m || !m->transparent(); });
        if (!mats.empty() && !solid)
            continue;
        DrawItem item;
        item.renderer = r;
        item.mesh = mesh;
        item.model = r->transform()->localToWorldMatrix();
        item.twoSidedShadow = r->shadowCastingMode() == ShadowCastingMode::TwoSided;
        casters.push_back(item);
    }
    return casters;
}

ShadowPass RenderSystem::MakeShadowPass(const Light* light, const std::vector<DrawItem>& casters)
{
    ShadowPass pass;
    // The returned pass has enabled false, which DrawFrame takes as no shadow. The empty test also
    // guards the front() below.
    if (!light || light->shadows() == LightShadows::None || light->shadowStrength() <= 0 || casters.empty())
        return pass;
    // Starts from a real caster's box, because an empty one would pull the origin into the reach.
    Bounds reach = casters.front().renderer->bounds();
    for (const DrawItem& c : casters) {
        const Bounds b = c.renderer->bounds();
        reach.Encapsulate(b.min());
        reach.Encapsulate(b.max());
    }
    const Vector3 centre = reach.center;
    // Half the box's diagonal is the radius of a sphere around it, so the casters fit whichever
    // way the light points: extents (3, 4, 0) give 5. The lower limit avoids dividing by zero when
    // the box is a point.
    const float radius = std::max(glm::length(reach.extents), 0.01f);
    const Vector3 forward =
        glm::length(light->direction()) > 0 ? glm::normalize(light->direction()) : Vector3(0, -1, 0);
    // The helper must not be nearly parallel to the light, or the cross product shrinks to nothing
    // and cannot be normalised. Light straight down uses z, which gives right (1, 0, 0) and up (0,
    // 0, 1).
    const Vector3 helper = std::abs(forward.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    const Vector3 right = glm::normalize(glm::cross(helper, forward));
    const Vector3 up = glm::cross(forward, right);
    // Depth runs from the casters' near side to well beyond them, so floors below still fall
    // inside the map; anything further away is treated as at its far end.
    const float nearDepth = -radius, farDepth = 3 * radius;
    // With radius 5 the depth runs from -5 to 15, so half is 10 and middle 5. The centre, at depth
    // 0, then maps to -0.5, the near side to -1 and the far end to 1.
    const float half = (farDepth - nearDepth) / 2, middle = (farDepth + nearDepth) / 2;
    Matrix4x4 m(0);
    // The first index of a glm matrix is the column, so the light's three axes fill the rows and
    // each output is a dot product with one axis.
    for (int i = 0; i < 3; ++i) {
        m[i][0] = right[i] / radius;
        m[i][1] = up[i] / radius;
        m[i][2] = forward[i] / half;
    }
    // The last column moves the casters' centre to the origin of x and y; depth is shifted by
    // middle as well.
    m[3][0] = -glm::dot(centre, right) / radius;
    m[3][1] = -glm::dot(centre, up) / radius;
    m[3][2] = (-glm::dot(centre, forward) - middle) / half;
    m[3][3] = 1;
    pass.enabled = true;
    pass.soft = light->shadows() == LightShadows::Soft;
    pass.strength = light->shadowStrength();
    // The whole depth range, 2 * half, becomes 0..1, so the light's bias is divided by it: 0.2
    // over a range of 20 gives 0.01.
    pass.bias = light->shadowBias() / (2 * half);
    pass.mapSize = light->shadowMapSize();
    pass.lightMatrix = m;
    return pass;
}

std::vector<DrawItem> RenderSystem::CollectDraws(const Camera& camera)
{
    std::vector<DrawItem> solid;
    std::vector<Keyed> blended;
    const Vector3 eye = camera.transform()->position();
    // Solid draws go straight to the result in renderer order. Blended ones wait for the sort,
    // since they mix with what is already drawn and so must come after the solid ones and from
    // back to front.
    auto add = [&](const DrawItem& item, const Renderer* r) {
        if (!item.blended) {
            solid.push_back(item);
            return;
        }
        // The last column of the model matrix is its translation, so the distance is measured to
        // the item's origin and not to its nearest point.
        const Vector3 at(item.model[3]);
        blended.push_back({item, SortingLayer::GetLayerValueFromName(r->sortingLayerName()), r->sortingOrder(),
                           glm::length(at - eye)});
    };
    const auto frustum = GeometryUtility::CalculateFrustumPlanes(camera);
    for (const Renderer* r : Renderer::All()) {
        if (!r->isActiveAndEnabled() || r->forceRenderingOff() || !camera.DrawsLayer(r->gameObject()->layer()) ||
            IsStoredTemplateRenderer(r))
            continue;
        if (r->shadowCastingMode() == ShadowCastingMode::ShadowsOnly)
            continue;
        if (!GeometryUtility::TestPlanesAABB(frustum, r->bounds()))
            continue;
        if (const auto* sr = dynamic_cast<const SpriteRenderer*>(r)) {
            const Sprite* sprite = sr->sprite();
            if (!sprite)
                continue;
            const Material* m = sr->sharedMaterial() ? sr->sharedMaterial() : SpriteRenderer::DefaultMaterial();
            const Color tint = sr->color(), base = m->color();
            const Vector4 uv = sprite->uvRect();
            DrawItem item;
            item.renderer = r;
            item.mesh = Mesh::GetPrimitive(PrimitiveType::Quad);
            item.material = m;
            item.texture = sprite->texture();
            item.model = sr->quadToWorld();
            // The renderer's tint and the material's colour multiply, alpha included: 0.5 and 0.5
            // give 0.25.
            item.color = Color(tint.r * base.r, tint.g * base.g, tint.b * base.b, tint.a * base.a);
            item.uvOffset = Vector2(uv.x, uv.y);
            item.uvScale = Vector2(uv.z, uv.w);
            item.lit = false;
            // Sprites count as blended whatever their material says, so sorting layer and order
            // decide what covers what.
            item.blended = true;
            item.sprite = true;
            add(item, r);
            continue;
        }
        // Other renderer kinds supply their own items. Their blended items take layer and order
        // from the renderer, and only the distance comes from each item.
        if (!dynamic_cast<const MeshRenderer*>(r)) {
            std::vector<DrawItem> extra;
            r->AppendDraws(camera, extra);
            for (const DrawItem& item : extra)
                add(item, r);
            continue;
        }
        {
            const MeshFilter* filter = r->GetComponent<MeshFilter>();
            const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
            if (!mesh)
                continue;
            std::vector<Material*> mats = r->sharedMaterials();
            // One null slot stands for an empty list, so the mesh is still drawn once, with the
            // default material.
            if (mats.empty())
                mats.push_back(nullptr);
            const Matrix4x4 model = r->transform()->localToWorldMatrix();
            for (const Material* m : mats) {
                if (!m)
                    m = DefaultMaterial();
                DrawItem item;
                item.renderer = r;
                item.mesh = mesh;
                item.material = m;
                item.texture = m->mainTexture();
                item.model = model;
                item.color = m->color();
                item.uvOffset = m->mainTextureOffset();
                item.uvScale = m->mainTextureScale();
                item.lit = !m->unlit();
                item.blended = m->transparent();
                item.receiveShadows = r->receiveShadows();
                add(item, r);
            }
        }
    }
    // Lower layers come first, then lower orders, then the farther item: at equal layer and order,
    // distance 8 is drawn before 3. The sort must be stable so that several blended slots of one
    // mesh, which tie on all three keys, keep their slot order.
    std::stable_sort(blended.begin(), blended.end(), [](const Keyed& a, const Keyed& b) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.order != b.order)
            return a.order < b.order;
        return a.distance > b.distance;
    });
    for (const Keyed& k : blended)
        solid.push_back(k.item);
    return solid;
}

bool RenderSystem::RenderToTexture(Camera& camera, Texture2D& target)
{
    RenderSystem* system = Current();
    if (!system || !system->m_backend || target.width() <= 0 || target.height() <= 0)
        return false;
    // Must come before MakePass and CollectDraws, because both the projection and the culling
    // planes are taken from the camera. ResetAspect follows the draw whether or not it succeeded.
    camera.SetAspect(static_cast<float>(target.width()) / static_cast<float>(target.height()));
    CameraPass pass = MakePass(camera);
    pass.pixelRect = Rect{0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())};
    const std::vector<DrawItem> draws = CollectDraws(camera);
    std::vector<uint8_t> pixels;
    const bool drawn = system->m_backend->DrawOffscreen(pass, draws, target.width(), target.height(), pixels);
    camera.ResetAspect();
    // The exact size also keeps the pixel reads below inside the buffer. On failure the target's
    // pixels are left as they were.
    if (!drawn || pixels.size() != static_cast<size_t>(target.width()) * target.height() * 4)
        return false;
    for (int32_t y = 0; y < target.height(); ++y)
        for (int32_t x = 0; x < target.width(); ++x) {
            // Four bytes a pixel, row by row: in a picture 4 wide, pixel (1, 2) starts at byte 36.
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * target.width() + x) * 4];
            target.SetPixel(x, y, Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f));
        }
    return true;
}

void RenderSystem::DrawFrame(bool present)
{
    // Uses the back-end without a test, so callers must check m_backend first, as Render and
    // Screenshot do.
    m_backend->BeginFrame(Screen::width(), Screen::height());
    ShadowPass shadow;
    if (m_backend->supportsShadows()) {
        const std::vector<DrawItem> casters = CollectShadowCasters();
        shadow = MakeShadowPass(Light::mainDirectional(), casters);
        if (shadow.enabled)
            m_backend->DrawShadowCasters(shadow, casters);
    }
    for (const Camera* camera : Camera::allCameras()) {
        CameraPass pass = MakePass(*camera);
        pass.shadow = shadow;
        m_backend->BeginCamera(pass);
        std::vector<DrawItem> draws = CollectDraws(*camera);
        // Added after the sorted list, so the lines are drawn after the camera's blended items.
        m_debugLines.AppendDraws(draws);
        for (const DrawItem& item : draws)
            m_backend->Draw(item);
    }
    // Overlays run once, after all cameras, and get the size of the whole screen and not a
    // camera's rectangle.
    for (const OrderedOverlay& overlay : Overlays())
        overlay.draw(*m_backend, Screen::width(), Screen::height());
    m_backend->EndFrame(present);
}

void RenderSystem::Render()
{
    if (!m_backend)
        return;
    // These two calls enclose presented frames only. Screenshot draws the lines without them, so
    // taking a picture does not count as a frame for the debug lines.
    m_debugLines.BeginFrame(Time::time());
    DrawFrame(true);
    m_debugLines.FrameDrawn();
}

bool RenderSystem::Screenshot(const std::string& path)
{
    if (!m_backend) {
        Log::Error(fmt::format("Screenshot {}: no renderer is installed", path));
        return false;
    }
    // Draws the frame again without showing it. WritePng writes the frame drawn last, so it must
    // follow directly.
    DrawFrame(false);
    return m_backend->WritePng(path);
}

bool Screenshot(const std::string& path)
{
    RenderSystem* system = RenderSystem::Current();
    if (!system) {
        Log::Error(fmt::format("Screenshot {}: no renderer is installed", path));
        return false;
    }
    return system->Screenshot(path);
}

} // namespace Engine
