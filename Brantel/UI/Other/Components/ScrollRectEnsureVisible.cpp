/*
 * Centres an item by moving the scroll view's normalized position. Awake caches the scroll view,
 * its content and this object's rectangle; CenterOnItem then takes the item's and viewport's
 * centres through world space into this object's local space, turns their distance into a fraction
 * of the scrollable span and subtracts it. CenterOnItem therefore has to run after Awake.
 */
#include "Brantel/UI/Other/Components/ScrollRectEnsureVisible.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <algorithm>
#include <fmt/format.h>

namespace Brantel::UI::Other::Components {

namespace {

// The centre of `rect` in world space.
Engine::Vector3 WorldCentre(Engine::RectTransform& rect)
{
    rect.RefreshChain();
    const Engine::Rect r = rect.rect();
    // The rectangle's x and y are a corner, so half the extent is added: x = -50 with width 100
    // gives a centre of 0.
    const Engine::Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    return Engine::Vector3(rect.uiLocalToWorld() * Engine::Vector4(centre.x, centre.y, 0, 1));
}

} // namespace

void ScrollRectEnsureVisible::Awake()
{
    if (auto* scroll = GetComponent<Engine::ScrollRect>()) {
        m_scrollRect = Engine::Ref<Engine::ScrollRect>(scroll);
        // Taken once, so content assigned to the scroll view later is not picked up here.
        m_content = scroll->content;
    }
    m_scrollTransform = Engine::Ref<Engine::RectTransform>(Engine::RectTransform::Of(transform()));
}

Engine::Vector3 ScrollRectEnsureVisible::GetWorldPointInWidget(const Engine::RectTransform* target,
                                                               Engine::Vector3 worldPoint)
{
    // The fourth component of 1 makes the matrix's translation apply, as a point needs. The target
    // must not be null.
    return Engine::Vector3(glm::inverse(target->uiLocalToWorld()) * Engine::Vector4(worldPoint, 1));
}

Engine::Vector2 ScrollRectEnsureVisible::GetScrollPosition() const
{
    // Without a scroll view the result is (0, 0), which a caller cannot tell from a real position.
    return m_scrollRect ? m_scrollRect->normalizedPosition() : Engine::Vector2(0);
}

void ScrollRectEnsureVisible::CenterOnItem(Engine::RectTransform* target)
{
    Engine::ScrollRect* scroll = m_scrollRect.get();
    Engine::RectTransform* self = m_scrollTransform.get();
    Engine::RectTransform* content = m_content.get();
    // With no Viewport set, the item is centred in this object's own rectangle.
    Engine::RectTransform* viewport = Viewport ? Viewport.get() : self;
    if (!scroll || !self || !content || !target || !viewport) {
        Engine::Log::Warning("ScrollRectEnsureVisible: needs a scroll view with content and a target", this);
        return;
    }
    // Both centres go into the same local space, so their difference is in the units of the
    // rectangle sizes it is divided by.
    const Engine::Vector3 itemCentre = GetWorldPointInWidget(self, WorldCentre(*target));
    const Engine::Vector3 viewCentre = GetWorldPointInWidget(self, WorldCentre(*viewport));
    Engine::Vector2 difference{viewCentre.x - itemCentre.x, viewCentre.y - itemCentre.y};
    if (!scroll->horizontal)
        difference.x = 0;
    if (!scroll->vertical)
        difference.y = 0;
    const Engine::Rect contentRect = content->rect();
    const Engine::Rect ownRect = self->rect();
    // Content no larger than the view cannot scroll along that axis.
    const float spanX = contentRect.width - ownRect.width;
    const float spanY = contentRect.height - ownRect.height;
    // Content 1000 high in a view 200 high has a span of 800; an item 200 below the centre gives a
    // step of 0.25, moving the position from 1 to 0.75.
    const Engine::Vector2 step{spanX != 0 ? difference.x / spanX : 0, spanY != 0 ? difference.y / spanY : 0};
    Engine::Vector2 position = scroll->normalizedPosition() - step;
    // Items near an end would need a position outside 0..1 to be centred; clamping stops at the
    // edge, leaving them off centre.
    if (scroll->movementType != Engine::ScrollRect::MovementType::Unrestricted) {
        position = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
        Debugging::MyDebug::Log(fmt::format("Clamped normalized position: ({:.2f}, {:.2f})", position.x, position.y),
                                this);
    }
    scroll->SetNormalizedPosition(position);
}

void ScrollRectEnsureVisible::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<ScrollRectEnsureVisible, Engine::MonoBehaviour>("Brantel.UI.Other.Components.ScrollRectEnsureVisible")
        .Field("Time", &ScrollRectEnsureVisible::Time)
        .Field("Viewport", &ScrollRectEnsureVisible::Viewport);
}

} // namespace Brantel::UI::Other::Components
