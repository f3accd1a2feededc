/*
 * Finds the object under the pointer each frame and tells its behaviours what the pointer does.
 * Process settles hovering first, then presses, releases and drags, because Press needs the object
 * under the pointer and Release compares the pressed object with the hovered one. Both are kept as
 * Ref, since a hook may destroy them between calls.
 */
#include "Engine/Input/PointerEvents.h"

#include "Engine/Core/BehaviourDispatch.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"

namespace Engine {
namespace {

PointerEvents::OverUiPredicate& OverUi()
{
    static ProcessState<PointerEvents::OverUiPredicate> predicate;
    return *predicate;
}

template <class Fn>
void Send(GameObject* go, const char* hook, Fn&& fn)
{
    SendToBehaviours(go, hook, DispatchTo::EnabledBehaviours, fn);
}

} // namespace

// An empty predicate turns blocking off, as Process tests it before calling.
void PointerEvents::SetPointerOverUi(OverUiPredicate predicate) { OverUi() = std::move(predicate); }

GameObject* PointerEvents::PickObject(Vector2 screenPoint)
{
    Camera* cam = Camera::main();
    if (!cam)
        return nullptr;
    const Ray ray = cam->ScreenPointToRay(Vector3(screenPoint, 0));
    const float range = cam->farClipPlane() - cam->nearClipPlane();
    RaycastHit hit3;
    RaycastHit2D hit2;
    const bool got3 = Physics::Raycast(ray, hit3, range, cam->cullingMask());
    const bool got2 = Physics2D::GetRayIntersection(ray, hit2, range, cam->cullingMask());
    // The nearer hit wins and a tie goes to 3D: with both at distance 4, the 3D object is
    // returned.
    if (got3 && (!got2 || hit3.distance <= hit2.distance))
        return hit3.collider->gameObject();
    if (got2)
        return hit2.collider->gameObject();
    return nullptr;
}

void PointerEvents::Process(const InputSystem& input)
{
    const Vector2 pointer = input.pointerPosition();
    const bool blocked = OverUi() && OverUi()(pointer);
    GameObject* under = blocked ? nullptr : PickObject(pointer);

    if (under != m_hovered.get()) {
        // The exit goes out while m_hovered still names the old object; the new one is stored
        // before its enter call.
        if (GameObject* old = m_hovered.get())
            Send(old, "OnMouseExit", [](Behaviour* b) { b->OnMouseExit(); });
        m_hovered = Ref<GameObject>(under);
        if (under)
            Send(under, "OnMouseEnter", [](Behaviour* b) { b->OnMouseEnter(); });
        under = m_hovered.get(); // an enter or exit hook may have destroyed it
    }

    const bool down = input.WentDown(KeyCode::Mouse0);
    const bool up = input.WentUp(KeyCode::Mouse0);
    const bool held = input.Held(KeyCode::Mouse0);
    // Both in one frame: held now means released then pressed again, else a quick tap.
    if (up && held)
        Release();
    if (down)
        Press(under);
    if (up && !held)
        Release();
    // Drags go to the pressed object even when the pointer has left it, but not in a frame with a
    // press or release.
    if (!down && !up && held)
        if (GameObject* target = m_pressed.get())
            Send(target, "OnMouseDrag", [](Behaviour* b) { b->OnMouseDrag(); });
}

void PointerEvents::Press(GameObject* under)
{
    // Pressing over nothing stores null, so the matching release sends no calls.
    m_pressed = Ref<GameObject>(under);
    if (under)
        Send(under, "OnMouseDown", [](Behaviour* b) { b->OnMouseDown(); });
}

void PointerEvents::Release()
{
    if (GameObject* target = m_pressed.get()) {
        Send(target, "OnMouseUp", [](Behaviour* b) { b->OnMouseUp(); });
        // m_pressed is read again because OnMouseUp may have destroyed the object.
        if (m_pressed.get() && m_pressed.get() == m_hovered.get())
            Send(m_pressed.get(), "OnMouseUpAsButton", [](Behaviour* b) { b->OnMouseUpAsButton(); });
    }
    m_pressed = nullptr;
}

} // namespace Engine
