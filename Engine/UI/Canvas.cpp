/*
 * Keeps track of the canvases, fits root canvases to the screen and starts their layout. Every
 * canvas enters an instance list when constructed, and RootCanvasesInOrder filters and sorts that
 * list for use. The layout itself is done by CanvasPass, which calls back into PlaceOverScreen
 * before it walks the tree. Construction, destruction, enabling, disabling and a new sorting order
 * raise the shared change count, so that results tied to the old count are no longer taken as
 * valid.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/CanvasPass.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ComponentCast.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"

#include <algorithm>

namespace Engine {

namespace {

Canvas* CanvasOn(const GameObject* go)
{
    for (const auto& c : go->components())
        if (auto* canvas = ComponentCast<Canvas>(c.get()); canvas && !c->IsMarkedForDestruction())
            return canvas;
    return nullptr;
}

Canvas* CanvasAbove(const GameObject* go)
{
    // The search starts at the parent, so a canvas never finds itself. A disabled canvas above
    // still counts, which keeps the one below it from being a root.
    for (const GameObject* g = go ? go->parentObject() : nullptr; g; g = g->parentObject())
        if (Canvas* c = CanvasOn(g))
            return c;
    return nullptr;
}

void CollectGraphics(const GameObject* go, std::vector<Graphic*>& out)
{
    // An inactive object cuts off its whole subtree. Otherwise an object's own graphics come
    // before those of its children, which gives the drawing order.
    if (!go->activeInHierarchy())
        return;
    for (const auto& c : go->components())
        if (Graphic* g = ComponentCast<Graphic>(c.get()); g && !c->IsMarkedForDestruction() && g->enabled())
            out.push_back(g);
    for (const auto& child : go->children())
        CollectGraphics(child.get(), out);
}

} // namespace

Canvas::Canvas()
{
    InstanceList<Canvas>::Add(this);
    CanvasPass::NoteChange();
}
Canvas::~Canvas()
{
    InstanceList<Canvas>::Remove(this);
    CanvasPass::NoteChange();
}

void Canvas::Awake()
{
    // PlaceOverScreen and the layout calls skip a canvas without a RectTransform, so one is added
    // if missing.
    if (gameObject() && !RectTransform::Of(gameObject()->transform()))
        gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    UISystem::Ensure();
    CanvasPass::NoteChange();
}

void Canvas::OnDisable() { CanvasPass::NoteChange(); }

void Canvas::SetSortingOrder(int32_t order)
{
    if (order != m_sortingOrder)
        CanvasPass::NoteChange();
    m_sortingOrder = order;
}

bool Canvas::isRootCanvas() const { return !CanvasAbove(gameObject()); }

float Canvas::scaleFactor() const
{
    // A nested canvas takes the scale of the root above it, and a scaler on its own object is
    // ignored.
    if (const Canvas* above = CanvasAbove(gameObject()))
        return above->scaleFactor();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled())
        return 1;
    return scaler->ScaleFor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

void Canvas::PlaceOverScreen()
{
    RectTransform* rt = RectTransform::Of(transform());
    if (!rt || !isRootCanvas())
        return;
    const float scale = scaleFactor();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // Size times scale gives the screen again: at 1600 by 1200 with scale 2 the canvas is 800 by
    // 600 units, centred at pixel (800, 600).
    rt->SetSizeDelta(screen / scale);
    rt->SetLocalScale({scale, scale, 1});
    rt->SetLocalRotation(Quaternion(1, 0, 0, 0));
    rt->SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
}

void Canvas::UpdateLayout()
{
    // The pass does its work in its constructor and closes at once; its list of graphics is not
    // used here.
    if (RectTransform::Of(transform()))
        CanvasPass pass(*this, false);
}

std::vector<Graphic*> Canvas::GraphicsInOrder() const
{
    std::vector<Graphic*> out;
    if (gameObject())
        CollectGraphics(gameObject(), out);
    return out;
}

void Canvas::ForceUpdateCanvases()
{
    for (Canvas* c : RootCanvasesInOrder())
        if (RectTransform::Of(c->transform()))
            CanvasPass pass(*c, true);
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder()
{
    std::vector<Canvas*> out;
    for (Canvas* c : InstanceList<Canvas>::All())
        if (c->isActiveAndEnabled() && c->isRootCanvas() && !c->IsMarkedForDestruction())
            out.push_back(c);
    // The stable sort keeps canvases with equal sorting order in instance list order, so they do
    // not swap places between calls.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

void Canvas::RegisterType(TypeRegistry& registry)
{
    registry.Enum<RenderMode>("Engine.UI.Canvas.RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                              {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                              {"WorldSpace", RenderMode::WorldSpace}});
    registry.Class<Canvas, Behaviour>("Engine.UI.Canvas")
        .Field("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Field("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder);
}

} // namespace Engine
