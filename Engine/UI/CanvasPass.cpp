/*
 * Lays out and places a canvas tree in a single top-down walk. The constructor fits the root to
 * the screen, opens a new stamp and calls Visit, which for each active object applies its
 * rectangle, runs its layout groups, computes its world matrix and collects its graphics before
 * going on to the children. That order matters, because children depend on the parent's finished
 * rectangle and matrix. The stamp, the change count and the work count are shared by all passes,
 * so only one pass should be open at a time: closing any pass resets the open stamp to 0.
 */
#include "Engine/UI/CanvasPass.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ComponentCast.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

uint64_t g_openStamp = 0;
// Raised before use, so the first stamp is 1 and 0 stays free to mean that no pass is open.
uint64_t g_lastStamp = 0;
uint64_t g_changes = 0;
uint64_t g_layoutWork = 0;
// A counter and not a flag, so the end of an inner scope does not end an outer one.
int32_t g_applying = 0;

struct ApplyingScope {
    ApplyingScope() { ++g_applying; }
    ~ApplyingScope() { --g_applying; }
    ApplyingScope(const ApplyingScope&) = delete;
    ApplyingScope& operator=(const ApplyingScope&) = delete;
};

Matrix4x4 WorldMatrix(const Matrix4x4& parent, const Transform& t)
{
    const Vector3 p = t.localPosition();
    // Most elements are neither turned nor scaled: the parent's matrix moved, the same sums as
    // the full product without its multiplications by zero.
    if (t.localRotation() == glm::identity<Quaternion>() && t.localScale() == Vector3(1.0f)) {
        Matrix4x4 m = parent;
        // The offset is measured along the parent's axes: under a parent scaled by 2, a local
        // position of (10, 5, 0) adds (20, 10, 0) to the parent's origin.
        m[3] = parent[0] * p.x + parent[1] * p.y + parent[2] * p.z + parent[3];
        return m;
    }
    return parent * (glm::translate(Matrix4x4(1.0f), p) * glm::mat4_cast(t.localRotation()) *
                     glm::scale(Matrix4x4(1.0f), t.localScale()));
}

} // namespace

uint64_t CanvasPass::openStamp() { return g_openStamp; }
uint64_t CanvasPass::changeCount() { return g_changes; }
void CanvasPass::NoteChange() { ++g_changes; }
bool CanvasPass::applyingLayout() { return g_applying > 0; }
uint64_t CanvasPass::layoutWork() { return g_layoutWork; }

// Compares each child with what the last layout saw and marks those that moved in the tree or
// changed activation. True when the children of `go` need their layout group run again.
bool CanvasPass::ScanChildren(GameObject* go, RectTransform* rt)
{
    bool changed = false;
    const auto& children = go->children();
    // The count catches a removed last child, which shifts no other index and so would go
    // unnoticed in the loop below.
    if (rt && rt->m_seenChildren != static_cast<int32_t>(children.size())) {
        rt->m_seenChildren = static_cast<int32_t>(children.size());
        changed = true;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject* child = children[i].get();
        RectTransform* crt = RectTransform::Of(child->transform());
        if (!crt)
            continue;
        const auto index = static_cast<int32_t>(i);
        // Swapping the first two children changes both indices, so both are marked and their
        // parent's layout group runs again.
        if (crt->m_seenParent != rt || crt->m_seenIndex != index || crt->m_seenActive != child->activeSelf()) {
            crt->m_seenParent = rt;
            crt->m_seenIndex = index;
            crt->m_seenActive = child->activeSelf();
            crt->m_layoutDirty = true;
            changed = true;
        } else if (crt->m_layoutDirty && child->activeSelf()) {
            changed = true;
        }
    }
    return changed;
}

CanvasPass::CanvasPass(Canvas& root, bool forceLayout)
{
    GameObject* go = root.gameObject();
    if (!go)
        return;
    // Done before the walk, so that the children are laid out against the current screen size and
    // scale.
    root.PlaceOverScreen();
    m_stamp = ++g_lastStamp;
    g_openStamp = m_stamp;
    const Transform* parent = go->transform()->parent();
    const RectTransform* rt = RectTransform::Of(go->transform());
    Visit(go, rt ? rt->parentRect() : nullptr, parent ? parent->localToWorldMatrix() : Matrix4x4(1.0f), forceLayout);
}

CanvasPass::~CanvasPass() { g_openStamp = 0; }

void CanvasPass::Visit(GameObject* go, const RectTransform* parentRt, const Matrix4x4& parentWorld, bool force)
{
    if (!go->activeInHierarchy())
        return;
    Transform* t = go->transform();
    RectTransform* rt = RectTransform::Of(t);
    bool placeChildren = force;
    if (rt) {
        const bool own = force || rt->m_layoutDirty;
        // Catches a local position written directly, without a mark; only x and y are compared.
        // Such a move places this element again but does not by itself force its children to be
        // placed.
        const bool moved = !own && parentRt && Vector2(t->localPosition()) != rt->m_appliedLocal;
        if (own || moved) {
            ApplyingScope applying;
            rt->ApplyToParent();
            ++g_layoutWork;
        }
        // A changed rectangle moves what is anchored in it.
        placeChildren = own;
        rt->m_layoutDirty = false;
        const Rect r = rt->RectWithin(parentRt);
        rt->m_passRect = r;
        rt->m_passStamp = m_stamp;
    }
    const bool childrenChanged = ScanChildren(go, rt);
    for (const auto& c : go->components()) {
        LayoutGroup* group = ComponentCast<LayoutGroup>(c.get());
        if (!group || c->IsMarkedForDestruction() || !group->enabled())
            continue;
        // Groups run before the children are visited, and a run forces the children's placement,
        // so the rectangles it wrote are applied in this same walk.
        if (placeChildren || childrenChanged || group->NeedsLayout()) {
            ApplyingScope applying;
            group->RunLayout();
            ++g_layoutWork;
            placeChildren = true;
        }
    }
    // Read only now, since applying the rectangle above may have changed the local position.
    const Matrix4x4 world = WorldMatrix(parentWorld, *t);
    if (rt) {
        rt->m_passWorld = world;
        // The inverse belongs to the previous matrix and has to be worked out again before use.
        rt->m_passInverseReady = false;
    }
    for (const auto& c : go->components())
        if (Graphic* g = ComponentCast<Graphic>(c.get()); g && !c->IsMarkedForDestruction() && g->enabled())
            m_graphics.push_back(g);
    // Below an object without a RectTransform the children get no parent rectangle, but the world
    // matrix still carries on.
    for (const auto& child : go->children())
        Visit(child.get(), rt, world, placeChildren);
}

} // namespace Engine
