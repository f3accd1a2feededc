/*
 * Polls the pointer on each update and turns its state into calls on the handler interfaces, with
 * only the most recently enabled system acting. Process takes the top hit of the shared ray cast,
 * then handles hover, press, drag and release in that order, so a press and release within one
 * frame are both delivered. m_pointer carries a gesture's state from Press to Release, and
 * m_pressing tells whether one is under way. Objects are kept as Ref between steps because a
 * handler may destroy them. The list of enabled systems and the cached cast are shared by the
 * instances.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasPass.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<Ref<EventSystem>>& Enabled()
{
    static ProcessState<std::vector<Ref<EventSystem>>> list;
    return *list;
}

// The last ray cast and the conditions under which it still holds. There is one entry, so asking
// about a second point replaces the first, and going back to the first casts again.
struct SharedCast {
    bool valid = false;
    int32_t frame = 0;
    uint64_t changes = 0;
    Vector2 point{0, 0};
    std::vector<RaycastResult> hits;
};

SharedCast& Shared()
{
    static ProcessState<SharedCast> cast;
    return *cast;
}

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* go)
{
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.get() == go; });
}

} // namespace

EventSystem* EventSystem::current()
{
    auto& list = Enabled();
    // Drops systems that no longer exist, so the last entry is the latest one still alive.
    std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
    return list.empty() ? nullptr : list.back().get();
}

void EventSystem::OnEnable()
{
    UISystem::Ensure();
    // Removing before appending avoids duplicates and makes a system that is enabled again the
    // current one.
    std::erase(Enabled(), Ref<EventSystem>(this));
    Enabled().emplace_back(this);
}

void EventSystem::OnDisable() { std::erase(Enabled(), Ref<EventSystem>(this)); }

void EventSystem::Update()
{
    if (current() == this)
        Process();
}

void EventSystem::SetSelectedGameObject(GameObject* go)
{
    // A request made from inside a select or deselect handler is dropped, not queued.
    if (m_selecting || m_selected.get() == go)
        return;
    m_selecting = true; // a handler that selects again must not recurse
    BaseEventData data;
    if (GameObject* old = m_selected.get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two calls, so deselect handlers still see the old object as selected and
    // select handlers see the new one.
    m_selected = go;
    if (go)
        ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
    m_selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint)
{
    std::vector<RaycastResult> hits;
    std::vector<Canvas*> canvases = Canvas::RootCanvasesInOrder();
    // Canvases and their graphics are both walked backwards, which puts the last one in order, the
    // top-most, first in the result.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        if (!RectTransform::Of((*c)->transform()))
            continue;
        const CanvasPass pass(**c, false);
        const std::vector<Graphic*>& graphics = pass.graphics();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycastTarget() && (*g)->Raycast(screenPoint))
                hits.push_back({*g, (*g)->gameObject()});
    }
    return hits;
}

// The returned reference is to the shared list, which a later call may refill, so take what is
// needed from it before running handlers.
const std::vector<RaycastResult>& EventSystem::FrameRaycast(Vector2 screenPoint)
{
    SharedCast& cast = Shared();
    const int32_t frame = Time::frameCount();
    // The marks are read only while nothing was destroyed since the cast (a graphic's destructor
    // counts as a change), so every hit is still alive then.
    const bool stale = !cast.valid || cast.frame != frame || cast.changes != CanvasPass::changeCount() ||
                       cast.point != screenPoint ||
                       std::any_of(cast.hits.begin(), cast.hits.end(), [](const RaycastResult& r) {
                           return r.graphic->IsMarkedForDestruction() || r.gameObject->IsMarkedForDestruction();
                       });
    if (stale) {
        cast.hits = RaycastAll(screenPoint);
        cast.valid = true;
        cast.frame = frame;
        cast.point = screenPoint;
        // Taken after the cast: laying out what was marked is not a change of its own.
        cast.changes = CanvasPass::changeCount();
    }
    return cast.hits;
}

// Only the top-most hit counts, but handlers are sought from it upwards: a plain label inside a
// button is interactive because of the button. An object that only listens for enter and exit is
// not.
bool EventSystem::IsPointerOverInteractiveUi(Vector2 screenPoint)
{
    const auto& hits = FrameRaycast(screenPoint);
    if (hits.empty())
        return false;
    GameObject* top = hits.front().gameObject;
    return ExecuteEvents::GetEventHandler<IPointerDownHandler>(top) ||
           ExecuteEvents::GetEventHandler<IPointerClickHandler>(top) ||
           ExecuteEvents::GetEventHandler<IPointerUpHandler>(top) || ExecuteEvents::GetEventHandler<IDragHandler>(top);
}

bool EventSystem::IsPointerOverGameObject() const
{
    const InputSystem* input = InputSystem::Current();
    return input && !FrameRaycast(input->pointerPosition()).empty();
}

void EventSystem::Process()
{
    const InputSystem* input = InputSystem::Current();
    if (!input)
        return;
    if (UISystem::screenCovered()) {
        // Whatever was under the pointer is hidden now: it is left, and a press under way ends.
        UpdateHover(nullptr);
        // With no object under the release, no click can follow, but the pressed object still gets
        // its pointer up and a running drag its end.
        if (m_pressing)
            Release(nullptr);
        return;
    }
    m_pointer.position = input->pointerPosition();
    m_pointer.delta = input->pointerDelta();
    const auto& hits = FrameRaycast(m_pointer.position);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    m_pointer.pointerCurrentRaycast = hit;
    // Read again before each step below, since a hover or press handler may destroy the object
    // that was hit.
    Ref<GameObject> hitRef(hit);

    UpdateHover(hitRef.get());
    if (input->WentDown(KeyCode::Mouse0))
        Press(hitRef.get());

    if (m_pressing && input->Held(KeyCode::Mouse0)) {
        // The distance is measured straight from the press position, not summed along the path: at
        // the default threshold of 10, moving by (6, 8) is just enough. The dragging flag stays
        // set until Release, so a drag begins once per press.
        if (!m_pointer.dragging && m_pointer.pointerDrag &&
            glm::length(m_pointer.position - m_pointer.pressPosition) >= static_cast<float>(m_dragThreshold)) {
            m_pointer.dragging = true;
            GameObject* drag = m_pointer.pointerDrag.get();
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(m_pointer); });
            // Dragging something other than what was pressed cancels the press (and its click).
            if (m_pointer.pointerPress && m_pointer.pointerPress.get() != drag) {
                ExecuteEvents::Execute<IPointerUpHandler>(m_pointer.pointerPress.get(),
                                                          [&](IPointerUpHandler& h) { h.OnPointerUp(m_pointer); });
                m_pointer.pointerPress = nullptr;
                // With both cleared, Release sends neither a second pointer up nor a click. When
                // the dragged object is the pressed one, this is skipped and a click can still
                // follow the drag.
                m_clickHandler = nullptr;
            }
        }
        if (m_pointer.dragging && m_pointer.pointerDrag && (m_pointer.delta.x != 0 || m_pointer.delta.y != 0))
            ExecuteEvents::Execute<IDragHandler>(m_pointer.pointerDrag.get(),
                                                 [&](IDragHandler& h) { h.OnDrag(m_pointer); });
    }
    // The Held test also ends the press when the frame that reported the button going up was not
    // seen here.
    if (m_pressing && (input->WentUp(KeyCode::Mouse0) || !input->Held(KeyCode::Mouse0)))
        Release(hitRef.get());
}

// The hovered set is the hit object and all its ancestors, compared with the previous set. Moving
// from a button's label to the button itself sends an exit to the label alone, as the button is in
// both sets. Exits come before enters, each from the innermost object outwards. m_hovered is
// replaced before handlers run, and the loops use local lists, so a handler cannot disturb them.
void EventSystem::UpdateHover(GameObject* hit)
{
    std::vector<Ref<GameObject>> now;
    for (GameObject* g = hit; g; g = g->parentObject())
        now.emplace_back(g);
    const std::vector<Ref<GameObject>> before = m_hovered;
    m_hovered = now;
    for (const Ref<GameObject>& old : before)
        if (old && !Contains(now, old.get()))
            ExecuteEvents::Execute<IPointerExitHandler>(old.get(),
                                                        [&](IPointerExitHandler& h) { h.OnPointerExit(m_pointer); });
    for (const Ref<GameObject>& added : now)
        if (added && !Contains(before, added.get()))
            ExecuteEvents::Execute<IPointerEnterHandler>(added.get(),
                                                         [&](IPointerEnterHandler& h) { h.OnPointerEnter(m_pointer); });
}

void EventSystem::Press(GameObject* hit)
{
    Ref<GameObject> hitRef(hit);
    m_pointer.pressPosition = m_pointer.position;
    m_pointer.dragging = false;
    m_pointer.used = false;
    m_pointer.button = 0;
    m_pressing = true;

    // Selection moves before pointer down is sent. Pressing where nothing handles selection passes
    // null and so clears it.
    SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(hitRef.get()));
    GameObject* down = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hitRef.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(m_pointer); });
    m_clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hitRef.get());
    // When nothing takes the pointer down, the click handler stands in, so it can still receive
    // the matching pointer up.
    m_pointer.pointerPress = down ? down : m_clickHandler.get();
    m_pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hitRef.get());
    if (m_pointer.pointerDrag)
        m_pointer.clickCount = 0;
}

void EventSystem::Release(GameObject* hit)
{
    Ref<GameObject> hitRef(hit);
    m_pressing = false;
    if (GameObject* press = m_pointer.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(m_pointer); });
    GameObject* clickNow = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hitRef.get());
    // Handlers are compared, not the objects hit: pressing a button's label and releasing on its
    // background is a click, as both lead up to the button.
    if (clickNow && clickNow == m_clickHandler.get()) {
        ++m_pointer.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(clickNow,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(m_pointer); });
    }
    if (m_pointer.dragging && m_pointer.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(m_pointer.pointerDrag.get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(m_pointer); });
    // Cleared last, so the up, click and end-drag handlers can still read the gesture's state from
    // the event data.
    m_pointer.dragging = false;
    m_pointer.pointerPress = nullptr;
    m_pointer.pointerDrag = nullptr;
    m_clickHandler = nullptr;
}

void EventSystem::RegisterType(TypeRegistry& registry)
{
    registry.Class<EventSystem, Behaviour>("Engine.UI.EventSystem")
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold, &EventSystem::SetPixelDragThreshold);
}

} // namespace Engine
