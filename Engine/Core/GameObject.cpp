/*
 * Builds and searches the object tree, keeps its activity flags consistent, and reports changes to
 * the current Runtime. Ownership runs through unique_ptr lists: a scene holds its roots, an object
 * its children and components, and the pointers handed out do not own. Flags and lists are updated
 * before the Runtime is told, so hooks it runs see the new state. Without a current Runtime,
 * searches find nothing and routines do not start, while flag changes still apply.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    Runtime* rt = Runtime::Current();
    if (!rt) {
        Log::Error("GameObject::Create needs a running Runtime");
        return nullptr;
    }
    std::unique_ptr<GameObject> go(new GameObject());
    go->SetName(std::move(name));
    // The transform is put in place directly rather than through AttachComponent, so it is at
    // index 0 from the start and the Runtime gets no notice of it.
    auto transform = std::make_unique<Transform>();
    transform->m_gameObject = go.get();
    go->m_transform = transform.get();
    go->m_components.push_back(std::move(transform));
    GameObject* raw = go.get();
    // A parent transform that belongs to no object counts as no parent, and the new object becomes
    // a root of the active scene.
    if (parent && parent->gameObject()) {
        GameObject* p = parent->gameObject();
        raw->m_parent = p;
        // Copying the parent's flag is enough because a new object's own flag is true. m_scene
        // stays null on a child; scene() climbs to the root for it.
        raw->m_activeInHierarchy = p->m_activeInHierarchy;
        p->m_children.push_back(std::move(go));
    } else {
        Scene& scene = rt->activeScene();
        raw->m_scene = &scene;
        scene.m_roots.push_back(std::move(go));
    }
    return raw;
}

// Unlike the overload above, this one needs no current Runtime, since the caller names the scene.
GameObject* GameObject::Create(std::string name, Scene& scene)
{
    std::unique_ptr<GameObject> go(new GameObject());
    go->SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    transform->m_gameObject = go.get();
    go->m_transform = transform.get();
    go->m_components.push_back(std::move(transform));
    GameObject* raw = go.get();
    raw->m_scene = &scene;
    scene.m_roots.push_back(std::move(go));
    return raw;
}

GameObject::~GameObject()
{
    // Children first, then our components in reverse order (the transform last).
    m_children.clear();
    // Popped one by one because a vector does not promise the order in which it destroys its
    // elements.
    while (!m_components.empty())
        m_components.pop_back();
}

Scene* GameObject::scene() const
{
    const GameObject* g = this;
    while (g->m_parent)
        g = g->m_parent;
    return g->m_scene;
}

void GameObject::SetLayer(int32_t layer)
{
    if (layer < 0 || layer >= 32) {
        Log::Error(fmt::format("Layer {} is out of range 0..31; '{}' keeps layer {}", layer, name(), m_layer), this);
        return;
    }
    m_layer = layer;
}

// Hooks depend on the effective state, not on the object's own flag. Under an inactive parent,
// SetActive(true) sets m_activeSelf, but false && true leaves m_activeInHierarchy false, so the
// Runtime is not called. The new flag shows once the parent is activated.
void GameObject::SetActive(bool active)
{
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    const bool before = m_activeInHierarchy;
    UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : true);
    if (before != m_activeInHierarchy)
        if (Runtime* rt = Runtime::Current())
            RuntimeAccess::ActiveChanged(*rt, this, m_activeInHierarchy);
}

// Recomputes the whole subtree from the top down. A child whose own flag is false stays inactive
// when its parent is activated.
void GameObject::UpdateActiveInHierarchy(bool parentActive)
{
    m_activeInHierarchy = parentActive && m_activeSelf;
    for (auto& child : m_children)
        child->UpdateActiveInHierarchy(m_activeInHierarchy);
}

// The list holding the unique_ptr to this object. A root must have m_scene set, as it is
// dereferenced unchecked.
std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList()
{
    if (m_parent)
        return m_parent->m_children;
    return m_scene->m_roots;
}

void GameObject::OnBeforeDestroy() {}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    // Set before anything else, so that the component can reach its object by the time its hooks
    // run.
    raw->m_gameObject = this;
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        // A Transform-derived component replaces the current transform in place.
        if (m_transform) {
            // The placement has to be read before the slot is reassigned below, because that
            // assignment destroys the old transform. Parent and child links are members of the
            // game object and are untouched by the swap.
            t->SetLocalPosition(m_transform->localPosition());
            t->SetLocalRotation(m_transform->localRotation());
            t->SetLocalScale(m_transform->localScale());
            for (auto& c : m_components)
                if (c.get() == m_transform) {
                    c = std::move(component);
                    break;
                }
        } else {
            // Goes to the front so that the destructor, which pops from the back, still frees the
            // transform last.
            m_components.insert(m_components.begin(), std::move(component));
        }
        m_transform = t;
        return raw;
    }
    // Added to the list before the Runtime is told, so a lookup from the component's first hooks
    // already finds it. Transforms returned earlier and skip this notice.
    m_components.push_back(std::move(component));
    if (Runtime* rt = Runtime::Current())
        RuntimeAccess::ComponentAttached(*rt, raw);
    return raw;
}

// Depth first, each object before its children. With roots A and X, where A has a child also named
// X, the child is returned, since A's subtree is searched before the second root.
static GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name)
{
    for (const auto& go : list) {
        if (go->activeInHierarchy() && go->name() == name && !go->IsMarkedForDestruction())
            return go.get();
        if (GameObject* found = FindIn(go->children(), name))
            return found;
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view name)
{
    Runtime* rt = Runtime::Current();
    if (!rt)
        return nullptr;
    // Any slash selects the path search, so an object with a slash in its own name cannot be found
    // by that name.
    if (const size_t slash = name.find('/'); slash != std::string_view::npos) {
        // A path: "Root/Child" starts at a root object named "Root" ("/Root/Child" too).
        std::string_view path = name.front() == '/' ? name.substr(1) : name;
        const size_t end = path.find('/');
        const std::string_view rootName = path.substr(0, end);
        // "/Root/Child" loses its leading slash, end is 4, rootName is "Root" and rest is "Child".
        // For "/Root" there is no further slash, so rest is empty and the root itself is the
        // candidate.
        const std::string_view rest = end == std::string_view::npos ? std::string_view{} : path.substr(end + 1);
        for (Scene* scene : rt->loadedScenes())
            for (const auto& root : scene->roots()) {
                if (root->name() != rootName || root->IsMarkedForDestruction())
                    continue;
                Transform* found = rest.empty() ? root->transform() : root->transform()->Find(rest);
                // A failed candidate does not end the search: a later root with the same name, in
                // this scene or the next, is still tried. Checking only the found object is
                // enough, as activeInHierarchy covers its ancestors.
                if (found && found->gameObject()->activeInHierarchy() && !found->gameObject()->IsMarkedForDestruction())
                    return found->gameObject();
            }
        return nullptr;
    }
    for (Scene* scene : rt->loadedScenes())
        if (GameObject* found = FindIn(scene->roots(), name))
            return found;
    return nullptr;
}

static void CollectTagged(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view tag,
                          std::vector<GameObject*>& out, bool firstOnly)
{
    for (const auto& go : list) {
        // Once one match is in, this check ends the loop at every level of the recursion and in
        // the scenes that follow, so out never holds more than one entry.
        if (firstOnly && !out.empty())
            return;
        if (go->activeInHierarchy() && go->CompareTag(tag) && !go->IsMarkedForDestruction())
            out.push_back(go.get());
        CollectTagged(go->children(), tag, out, firstOnly);
    }
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    Runtime* rt = Runtime::Current();
    if (!rt)
        return nullptr;
    std::vector<GameObject*> out;
    for (Scene* scene : rt->loadedScenes())
        CollectTagged(scene->roots(), tag, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> out;
    if (Runtime* rt = Runtime::Current())
        for (Scene* scene : rt->loadedScenes())
            CollectTagged(scene->roots(), tag, out, false);
    return out;
}

// Built from the root down by recursion: "/Root" for a root, then "/Root/Child". Names are not
// escaped, so a slash inside a name reads as another level.
std::string GameObject::GetPath() const
{
    if (!m_parent)
        return "/" + name();
    return m_parent->GetPath() + "/" + name();
}

Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }

const std::string& Component::tag() const
{
    // The function returns a reference, so an unattached component needs a string that outlives
    // the call.
    static const std::string none;
    return m_gameObject ? m_gameObject->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const { return m_gameObject && m_gameObject->CompareTag(tag); }

// --- Behaviour -------------------------------------------------------------------------

Behaviour::~Behaviour()
{
    // Normally a no-op (destruction already unscheduled it); it covers behaviours freed without
    // their hooks, such as ones added to an object while its scene is being unloaded.
    if (Runtime* rt = Runtime::Current())
        RuntimeAccess::ForgetBehaviour(*rt, this);
}

// Reported on every change of the component's own flag, even while its game object is inactive.
void Behaviour::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (Runtime* rt = Runtime::Current())
        RuntimeAccess::EnabledChanged(*rt, this);
}

bool Behaviour::isActiveAndEnabled() const
{
    // Also false once m_destroyCalled is set, even if the object is still active.
    return m_enabled && m_gameObject && m_gameObject->activeInHierarchy() && !m_destroyCalled;
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine)
{
    Runtime* rt = Runtime::Current();
    // Without a Runtime the routine never runs: it starts suspended, and its frame is freed with
    // the parameter. The returned handle has generation 0 and tests false.
    return rt ? RuntimeAccess::StartRoutine(*rt, this, std::move(routine)) : CoroutineHandle{};
}

void Behaviour::StopCoroutine(CoroutineHandle handle)
{
    if (Runtime* rt = Runtime::Current())
        RuntimeAccess::StopRoutine(*rt, handle);
}

void Behaviour::StopAllCoroutines()
{
    if (Runtime* rt = Runtime::Current())
        RuntimeAccess::StopRoutinesOf(*rt, this);
}

// --- Scene -----------------------------------------------------------------------------

Scene::Scene(std::string name) : m_name(std::move(name)) {}
Scene::~Scene() = default;

// A snapshot in root order, inactive objects included. It does not follow later changes, and the
// scene still owns the objects.
std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (const auto& r : m_roots)
        out.push_back(r.get());
    return out;
}

} // namespace Engine
