/*
 * Hooks the UI into the runtime and draws it in screen space. Ensure creates the system and
 * installs the drawing overlay and the pointer test. The overlay, DrawCanvases, goes through the
 * root canvases in order, rebuilds a graphic's quads when the kept ones no longer hold or its name
 * has changed, and sends them unless the back-end keeps that run. A version number per graphic
 * tells the back-end which contents are meant. DrawScreenQuads draws loose quads in a pass of the
 * same kind.
 */
#include "Engine/Core/ProcessState.h"
#include "Engine/UI/UISystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasPass.h"
#include "Engine/UI/EventSystem.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {
std::vector<std::function<bool()>>& Covers()
{
    static ProcessState<std::vector<std::function<bool()>>> covers;
    return *covers;
}
} // namespace

void UISystem::AddScreenCover(std::function<bool()> covers) { Covers().push_back(std::move(covers)); }

bool UISystem::screenCovered()
{
    for (const auto& c : Covers())
        if (c())
            return true;
    return false;
}

UISystem* UISystem::Ensure()
{
    Runtime* rt = Runtime::Current();
    if (!rt)
        return nullptr;
    if (auto* existing = rt->FindSystem<UISystem>())
        return existing;
    auto* system = static_cast<UISystem*>(rt->AdoptSystem(std::make_unique<UISystem>()));
    // Reached only when the system is new, so the hooks are not added again for the same runtime.
    RenderSystem::AddOverlay(0, &UISystem::DrawCanvases);
    PointerEvents::SetPointerOverUi(
        [](Vector2 pointer) { return UISystem::screenCovered() || EventSystem::IsPointerOverInteractiveUi(pointer); });
    return system;
}

void UISystem::BeginScreenPass(RenderBackend& backend, int32_t width, int32_t height)
{
    CameraPass pass;
    pass.pixelRect = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Only depth is cleared, so the cameras' picture stays beneath the UI.
    pass.clearFlags = Camera::CameraClearFlags::Depth;
    pass.view = Matrix4x4(1);
    // One unit is one pixel, with the origin at the bottom left and y upwards.
    pass.projection = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1000.0f, 1000.0f);
    backend.BeginCamera(pass);
}

const DrawItem& UISystem::FillItem(DrawItem& item, const UIQuad& q)
{
    item.mesh = Mesh::GetPrimitive(PrimitiveType::Quad);
    item.texture = q.texture;
    item.model = q.toWorld;
    item.color = q.color;
    item.uvOffset = q.uvOffset;
    item.uvScale = q.uvScale;
    item.lit = false;
    item.blended = true;
    item.sprite = true;
    item.cornerColored = q.cornerColored;
    item.cornerColors = q.cornerColors;
    return item;
}

void UISystem::DrawScreenQuads(RenderBackend& backend, int32_t width, int32_t height,
                               const std::vector<std::pair<std::string, UIQuad>>& quads)
{
    if (quads.empty())
        return;
    BeginScreenPass(backend, width, height);
    DrawItem item;
    for (const auto& [label, q] : quads) {
        item.label = label;
        backend.Draw(FillItem(item, q));
    }
}

namespace {

// Shared by all graphics and raised before use, so newly kept contents get a number of their own
// and 0 is not given out.
uint64_t g_lastSentVersion = 0;

} // namespace

void UISystem::DrawCanvases(RenderBackend& backend, int32_t width, int32_t height)
{
    // Kept between frames so that a steady UI draws without allocating.
    static std::vector<UIQuad> own;
    static DrawItem item;
    bool begun = false;
    for (Canvas* canvas : Canvas::RootCanvasesInOrder()) {
        if (!RectTransform::Of(canvas->transform()))
            continue;
        const CanvasPass pass(*canvas, false);
        for (Graphic* g : pass.graphics()) {
            const std::string& name = g->gameObject()->name();
            const std::vector<UIQuad>* quads = &g->m_sentQuads;
            if (!g->SentQuadsStillHold() || name != g->m_sentName) {
                g->BuildQuadsInto(own);
                g->NoteBuiltFrom();
                // A rebuild that gives the same quads and name keeps its old version, so the
                // back-end can still match the run.
                if (!g->SentAlready(own, name))
                    g->KeepSent(own, name, ++g_lastSentVersion);
                quads = &own;
            }
            if (quads->empty())
                continue;
            // The pass starts at the first graphic with quads, so a frame without any starts none.
            if (!begun) {
                BeginScreenPass(backend, width, height);
                begun = true;
            }
            if (backend.KeepRun(g->m_sentVersion, quads->size()))
                continue;
            item.label = name;
            for (const UIQuad& q : *quads)
                backend.Draw(FillItem(item, q));
        }
    }
}

} // namespace Engine
