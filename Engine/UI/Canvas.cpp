#include "Engine/UI/Canvas.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UISystem.h"

#include <algorithm>

namespace Engine {

namespace {

void LayoutTree(GameObject* go)
{
    if (!go->activeInHierarchy())
        return;
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform()))
        rt->ApplyToParent();
    for (LayoutGroup* group : go->GetComponents<LayoutGroup>())
        if (group->enabled())
            group->SetLayout();
    for (const auto& child : go->children())
        LayoutTree(child.get());
}

void CollectGraphics(const GameObject* go, std::vector<Graphic*>& out)
{
    if (!go->activeInHierarchy())
        return;
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled())
            out.push_back(g);
    for (const auto& child : go->children())
        CollectGraphics(child.get(), out);
}

} // namespace

Canvas::Canvas() { InstanceList<Canvas>::Add(this); }
Canvas::~Canvas() { InstanceList<Canvas>::Remove(this); }

void Canvas::Awake()
{
    if (gameObject() && !dynamic_cast<RectTransform*>(gameObject()->transform()))
        gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() { UISystem::Ensure(); }

bool Canvas::isRootCanvas() const
{
    const GameObject* parent = gameObject() ? gameObject()->parentObject() : nullptr;
    return !parent || !parent->GetComponentInParent<Canvas>();
}

float Canvas::scaleFactor() const
{
    if (!isRootCanvas())
        return gameObject()->parentObject()->GetComponentInParent<Canvas>()->scaleFactor();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled())
        return 1;
    return scaler->ScaleFor(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

void Canvas::UpdateLayout()
{
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt)
        return;
    if (isRootCanvas()) {
        const float scale = scaleFactor();
        const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta(screen / scale);
        rt->SetLocalScale({scale, scale, 1});
        rt->SetLocalRotation(Quaternion(1, 0, 0, 0));
        rt->SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    }
    LayoutTree(gameObject());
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
        c->UpdateLayout();
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder()
{
    std::vector<Canvas*> out;
    for (Canvas* c : InstanceList<Canvas>::All())
        if (c->isActiveAndEnabled() && c->isRootCanvas() && !c->IsMarkedForDestruction())
            out.push_back(c);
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
