#include "Engine/Core/Runtime.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <utility>

namespace Engine {
namespace {

Runtime* g_current = nullptr;

std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

constexpr double kTimeEpsilon = 1e-7;

// A hook that throws is logged and the frame goes on, as in component engines.
template <class Fn>
void Guarded(Behaviour* b, const char* hook, Fn&& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(fmt::format("{} threw: {}", hook, e.what()), b);
    } catch (...) {
        Log::Exception(fmt::format("{} threw an unknown exception", hook), b);
    }
}

} // namespace

Runtime::Runtime()
{
    if (g_current)
        Log::Error("A second Runtime was created while one exists; the new one becomes current");
    g_current = this;
    // By index: a reset may touch state for the first time, which registers another reset.
    for (size_t i = 0; i < Resets().size(); ++i)
        Resets()[i]();
    m_activeScene = std::make_unique<Scene>("Untitled");
    m_persistentScene = std::make_unique<Scene>("DontDestroyOnLoad");
    m_templateScene = std::make_unique<Scene>("Templates");
}

Runtime::~Runtime()
{
    m_destroying = true;
    UnloadScene(*m_activeScene);
    UnloadScene(*m_persistentScene);
    UnloadScene(*m_templateScene);
    while (!m_adopted.empty()) {
        std::unique_ptr<Object> last = std::move(m_adopted.back());
        m_adopted.pop_back();
    }
    for (size_t i = 0; i < m_routines.size(); ++i)
        if (m_routines[i].live)
            FinishRoutine(static_cast<uint32_t>(i));
    m_systems.clear();
    while (!m_ownedSystems.empty()) // last adopted first: later systems may use earlier ones
        m_ownedSystems.pop_back();
    if (g_current == this)
        g_current = nullptr;
}

Runtime* Runtime::Current() { return g_current; }

void Runtime::RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

// --- frame -----------------------------------------------------------------------------

void Runtime::Step(float dt)
{
    if (dt < 0)
        dt = 0;
    ++m_frameCount;
    m_unscaledDeltaTime = dt;
    m_unscaledTime += dt;
    m_deltaTime = dt * m_timeScale;
    m_gameTime += static_cast<double>(m_deltaTime);

    RunStarts();

    m_fixedAccumulator += m_deltaTime;
    int32_t steps = 0;
    const float savedDelta = m_deltaTime;
    while (m_fixedAccumulator + kTimeEpsilon >= m_fixedDeltaTime && steps < 8) {
        m_fixedAccumulator -= m_fixedDeltaTime;
        ++steps;
        m_inFixedStep = true;
        m_deltaTime = m_fixedDeltaTime;
        RunHook(FrameHook::FixedUpdate);
        for (size_t i = 0; i < m_systems.size(); ++i)
            m_systems[i]->FixedStep(m_fixedDeltaTime);
        m_inFixedStep = false;
        m_deltaTime = savedDelta;
    }
    if (steps == 8)
        m_fixedAccumulator = 0; // a very long frame does not snowball into later frames

    for (size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->Input();
    RunHook(FrameHook::Update);
    RunRoutines();
    RunHook(FrameHook::LateUpdate);
    for (size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->Render();
    EndOfFrame();
}

void Runtime::RunStarts()
{
    if (m_startQueue.empty())
        return;
    std::vector<ObjectHandle> queue;
    queue.swap(m_startQueue);
    std::vector<Behaviour*> ready;
    ready.reserve(queue.size());
    for (ObjectHandle h : queue)
        if (auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h)))
            ready.push_back(b);
    std::stable_sort(ready.begin(), ready.end(),
                     [](const Behaviour* a, const Behaviour* b) { return a->m_executionOrder < b->m_executionOrder; });
    std::vector<ObjectHandle> handles;
    handles.reserve(ready.size());
    for (Behaviour* b : ready)
        handles.push_back(b->handle());
    for (ObjectHandle h : handles) {
        auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h));
        if (!b)
            continue;
        b->m_startQueued = false;
        if (b->m_started || !b->m_enabledCalled)
            continue; // disabled before it could start: queued again by its next OnEnable
        b->m_started = true;
        b->m_frameActive = true;
        Guarded(b, "Start", [b] { b->Start(); });
    }
}

namespace {

template <void (Behaviour::*Hook)()>
void DispatchGroup(std::vector<Behaviour*>& items)
{
    // `count` is fixed: behaviours added to this group during the phase wait for the next frame.
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = items[i];
        if (!b || !b->frameActive())
            continue;
        try {
            (b->*Hook)();
        } catch (const std::exception& e) {
            Log::Exception(fmt::format("Frame hook threw: {}", e.what()), items[i]);
        } catch (...) {
            Log::Exception("Frame hook threw an unknown exception", items[i]);
        }
    }
}

template <void (Behaviour::*Hook)()>
void DispatchBuckets(std::vector<Runtime::HookBucket>& buckets)
{
    // By index: buckets and groups added during the phase are deferred, so these never move.
    for (size_t bi = 0; bi < buckets.size(); ++bi)
        for (size_t gi = 0; gi < buckets[bi].groups.size(); ++gi)
            DispatchGroup<Hook>(buckets[bi].groups[gi].items);
}

} // namespace

void Runtime::RunHook(FrameHook hook)
{
    auto& buckets = m_hooks[static_cast<size_t>(hook)].buckets;
    ++m_dispatchDepth;
    switch (hook) {
    case FrameHook::FixedUpdate:
        DispatchBuckets<&Behaviour::FixedUpdate>(buckets);
        break;
    case FrameHook::Update:
        DispatchBuckets<&Behaviour::Update>(buckets);
        break;
    case FrameHook::LateUpdate:
        DispatchBuckets<&Behaviour::LateUpdate>(buckets);
        break;
    case FrameHook::Count:
        break;
    }
    --m_dispatchDepth;
}

void Runtime::EndOfFrame()
{
    // Delayed destructions that are due join the queue.
    if (!m_delayedDestroys.empty()) {
        std::vector<DelayedDestroy> keep;
        for (const DelayedDestroy& d : m_delayedDestroys) {
            if (d.at <= m_gameTime + kTimeEpsilon) {
                if (Object* o = ObjectTable::Resolve(d.handle)) {
                    o->m_markedForDestruction = true;
                    m_destroyQueue.push_back(d.handle);
                }
            } else {
                keep.push_back(d);
            }
        }
        m_delayedDestroys.swap(keep);
    }
    // OnDestroy may destroy more; the loop takes those too.
    while (!m_destroyQueue.empty()) {
        std::vector<ObjectHandle> queue;
        queue.swap(m_destroyQueue);
        for (ObjectHandle h : queue)
            if (Object* o = ObjectTable::Resolve(h))
                DestroyNow(o);
    }
    CompactHooks();

    if (!m_pendingScene.empty()) {
        if (m_pendingSceneFrames > 0) {
            --m_pendingSceneFrames;
        } else {
            const std::string name = std::move(m_pendingScene);
            m_pendingScene.clear();
            LoadSceneNow(name);
        }
    }
    for (size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->EndFrame();
    if (m_quitRequested && !m_quitDelivered)
        RaiseQuit();
}

// --- scheduling ------------------------------------------------------------------------

void Runtime::Schedule(Behaviour* b)
{
    if (!b->m_scheduledType)
        b->m_scheduledType = &typeid(*b);
    for (size_t h = 0; h < static_cast<size_t>(FrameHook::Count); ++h) {
        if (!(b->m_hookMask & (1u << h)) || b->m_hookSlot[h] >= 0)
            continue;
        auto& buckets = m_hooks[h].buckets;
        auto it = std::lower_bound(buckets.begin(), buckets.end(), b->m_executionOrder,
                                   [](const HookBucket& bucket, int32_t order) { return bucket.order < order; });
        HookGroup* group = nullptr;
        if (it != buckets.end() && it->order == b->m_executionOrder)
            for (HookGroup& g : it->groups)
                if (*g.type == *b->m_scheduledType) {
                    group = &g;
                    break;
                }
        if (!group) {
            if (m_dispatchDepth > 0) {
                // A new bucket or group would move the ones being walked; its first call is next
                // frame anyway (Start comes first), so defer the insertion to the end of the frame.
                m_hooks[h].dirty = true;
                b->m_hookSlot[h] = -2;
                m_deferredSchedules.push_back(b->handle());
                continue;
            }
            if (it == buckets.end() || it->order != b->m_executionOrder)
                it = buckets.insert(it, HookBucket{b->m_executionOrder, {}});
            group = &it->groups.emplace_back(HookGroup{b->m_scheduledType, {}});
        }
        b->m_hookSlot[h] = static_cast<int32_t>(group->items.size());
        group->items.push_back(b);
    }
}

void Runtime::Unschedule(Behaviour* b)
{
    for (size_t h = 0; h < static_cast<size_t>(FrameHook::Count); ++h) {
        const int32_t slot = b->m_hookSlot[h];
        if (slot == -1)
            continue;
        b->m_hookSlot[h] = -1;
        if (slot < 0)
            continue;
        auto& buckets = m_hooks[h].buckets;
        auto it = std::lower_bound(buckets.begin(), buckets.end(), b->m_executionOrder,
                                   [](const HookBucket& bucket, int32_t order) { return bucket.order < order; });
        if (it != buckets.end() && it->order == b->m_executionOrder)
            for (HookGroup& g : it->groups)
                if (static_cast<size_t>(slot) < g.items.size() && g.items[slot] == b) {
                    g.items[slot] = nullptr;
                    break;
                }
        m_hooks[h].dirty = true;
    }
}

void Runtime::CompactHooks()
{
    // Never while a phase walks the lists: the walk holds indices into them.
    if (m_dispatchDepth > 0)
        return;
    for (size_t h = 0; h < m_hooks.size(); ++h) {
        HookList& list = m_hooks[h];
        if (!list.dirty)
            continue;
        list.dirty = false;
        for (HookBucket& bucket : list.buckets) {
            for (HookGroup& group : bucket.groups) {
                size_t out = 0;
                for (size_t i = 0; i < group.items.size(); ++i)
                    if (Behaviour* b = group.items[i]) {
                        b->m_hookSlot[h] = static_cast<int32_t>(out);
                        group.items[out++] = b;
                    }
                group.items.resize(out);
            }
            std::erase_if(bucket.groups, [](const HookGroup& group) { return group.items.empty(); });
        }
        std::erase_if(list.buckets, [](const HookBucket& bucket) { return bucket.groups.empty(); });
    }
    // Behaviours whose bucket or group could not be created during a dispatch.
    if (!m_deferredSchedules.empty()) {
        std::vector<ObjectHandle> deferred;
        deferred.swap(m_deferredSchedules);
        for (ObjectHandle handle : deferred)
            if (auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(handle)))
                for (size_t h = 0; h < b->m_hookSlot.size(); ++h)
                    if (b->m_hookSlot[h] == -2) {
                        b->m_hookSlot[h] = -1;
                        Schedule(b);
                    }
    }
}

// --- lifecycle -------------------------------------------------------------------------

void Runtime::OnComponentAttached(Component* component)
{
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b || b->gameObject()->scene() == m_templateScene.get())
        return;
    Schedule(b);
    if (m_batchDepth > 0) {
        b->m_inBatch = true;
        m_batchHandles.push_back(b->handle());
        return;
    }
    if (b->gameObject()->activeInHierarchy())
        ActivateBehaviour(b);
}

void Runtime::ActivateBehaviour(Behaviour* b)
{
    if (b->m_inBatch || b->m_destroyCalled)
        return;
    const ObjectHandle h = b->handle();
    if (!b->m_awoken) {
        b->m_awoken = true;
        Guarded(b, "Awake", [b] { b->Awake(); });
        if (!ObjectTable::Resolve(h))
            return;
    }
    if (b->m_enabled && !b->m_enabledCalled && b->gameObject()->activeInHierarchy()) {
        b->m_enabledCalled = true;
        b->m_frameActive = b->m_started;
        Guarded(b, "OnEnable", [b] { b->OnEnable(); });
        if (!ObjectTable::Resolve(h))
            return;
        if (!b->m_started && !b->m_startQueued && b->m_enabledCalled) {
            b->m_startQueued = true;
            m_startQueue.push_back(h);
        }
    }
}

void Runtime::DeactivateBehaviour(Behaviour* b)
{
    if (b->m_enabledCalled) {
        b->m_enabledCalled = false;
        b->m_frameActive = false;
        Guarded(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

void Runtime::EndBatch()
{
    if (m_batchDepth <= 0 || --m_batchDepth > 0)
        return;
    std::vector<ObjectHandle> handles;
    handles.swap(m_batchHandles);
    std::vector<Behaviour*> list;
    list.reserve(handles.size());
    for (ObjectHandle h : handles)
        if (auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h))) {
            b->m_inBatch = false;
            list.push_back(b);
        }
    AwakenBatch(list);
}

void Runtime::AwakenBatch(std::vector<Behaviour*>& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const Behaviour* a, const Behaviour* b) { return a->m_executionOrder < b->m_executionOrder; });
    std::vector<ObjectHandle> handles;
    handles.reserve(list.size());
    for (Behaviour* b : list)
        handles.push_back(b->handle());
    // Awake for all, then OnEnable for all: every object of the batch exists in Awake.
    for (ObjectHandle h : handles) {
        auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h));
        if (!b || b->m_awoken || b->m_inBatch || b->m_destroyCalled || !b->gameObject()->activeInHierarchy())
            continue;
        b->m_awoken = true;
        Guarded(b, "Awake", [b] { b->Awake(); });
    }
    for (ObjectHandle h : handles) {
        auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h));
        if (!b || !b->m_awoken || b->IsMarkedForDestruction() || !b->gameObject()->activeInHierarchy())
            continue;
        ActivateBehaviour(b);
    }
}

void Runtime::OnActiveChanged(GameObject* root, bool nowActive)
{
    if (root->scene() == m_templateScene.get())
        return;
    // Collect first: hooks may change the hierarchy while we walk it.
    std::vector<ObjectHandle> handles;
    std::function<void(GameObject*)> collect = [&](GameObject* go) {
        for (const auto& c : go->components())
            if (dynamic_cast<Behaviour*>(c.get()))
                handles.push_back(c->handle());
        for (const auto& child : go->children())
            collect(child.get());
    };
    collect(root);
    if (nowActive) {
        // A subtree coming alive is a batch: Awake for all of it (in execution order), then OnEnable.
        std::vector<Behaviour*> list;
        list.reserve(handles.size());
        for (ObjectHandle h : handles)
            if (auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h)))
                list.push_back(b);
        AwakenBatch(list);
        return;
    }
    for (ObjectHandle h : handles) {
        auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h));
        if (!b || b->gameObject()->activeInHierarchy())
            continue;
        DeactivateBehaviour(b);
        if (ObjectTable::Resolve(h))
            StopRoutinesOf(b);
    }
}

void Runtime::OnBehaviourEnabledChanged(Behaviour* b)
{
    if (b->m_inBatch || !b->m_awoken || !b->gameObject()->activeInHierarchy())
        return;
    if (b->m_enabled)
        ActivateBehaviour(b);
    else
        DeactivateBehaviour(b);
}

void Runtime::ForgetBehaviour(Behaviour* b)
{
    Unschedule(b);
    if (!b->m_routines.empty())
        StopRoutinesOf(b);
}

void Runtime::ForEachBehaviour(const std::function<void(Behaviour*)>& fn)
{
    std::vector<ObjectHandle> handles;
    std::function<void(GameObject*)> collect = [&](GameObject* go) {
        for (const auto& c : go->components())
            if (dynamic_cast<Behaviour*>(c.get()))
                handles.push_back(c->handle());
        for (const auto& child : go->children())
            collect(child.get());
    };
    for (Scene* scene : loadedScenes())
        for (const auto& root : scene->roots())
            collect(root.get());
    for (ObjectHandle h : handles)
        if (auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h)))
            fn(b);
}

// --- application events ----------------------------------------------------------------

void Runtime::RaisePause(bool paused)
{
    m_paused = paused;
    ForEachBehaviour([paused](Behaviour* b) {
        if (b->m_awoken && !b->m_destroyCalled)
            Guarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    });
    Application::pauseChanged().Invoke(paused);
}

void Runtime::RaiseQuit()
{
    if (m_quitDelivered)
        return;
    m_quitRequested = true;
    m_quitDelivered = true;
    ForEachBehaviour([](Behaviour* b) {
        if (b->m_awoken && !b->m_destroyCalled)
            Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    });
    Application::quitting().Invoke();
}

// --- destruction -----------------------------------------------------------------------

void Runtime::Destroy(Object* object, float delay)
{
    if (!object)
        return;
    // Checked before the delay too: a transform removed later would leave its object without one.
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying a Transform is not allowed; destroy its game object instead", object);
        return;
    }
    if (delay > 0) {
        m_delayedDestroys.push_back({m_gameTime + delay, object->handle()});
        return;
    }
    if (object->m_markedForDestruction)
        return;
    object->m_markedForDestruction = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The subtree reads as going away at once (GetComponent skips it) but stays attached.
        std::function<void(GameObject*)> mark = [&](GameObject* g) {
            g->m_markedForDestruction = true;
            for (const auto& c : g->components())
                c->m_markedForDestruction = true;
            for (const auto& child : g->children())
                mark(child.get());
        };
        mark(go);
    }
    m_destroyQueue.push_back(object->handle());
}

void Runtime::DestroyImmediate(Object* object)
{
    if (!object)
        return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying a Transform is not allowed; destroy its game object instead", object);
        return;
    }
    DestroyNow(object);
}

void Runtime::RunDestroyHooks(GameObject* go)
{
    std::vector<ObjectHandle> handles;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        g->m_markedForDestruction = true;
        for (const auto& c : g->components()) {
            c->m_markedForDestruction = true;
            if (dynamic_cast<Behaviour*>(c.get()))
                handles.push_back(c->handle());
        }
        for (const auto& child : g->children())
            collect(child.get());
    };
    collect(go);
    for (ObjectHandle h : handles) {
        auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h));
        if (!b || b->m_destroyCalled)
            continue;
        DeactivateBehaviour(b);
        if (!ObjectTable::Resolve(h))
            continue;
        StopRoutinesOf(b);
        b->m_destroyCalled = true;
        if (b->m_awoken)
            Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        if (ObjectTable::Resolve(h))
            Unschedule(b);
    }
}

void Runtime::DestroyNow(Object* object)
{
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        const ObjectHandle h = go->handle();
        RunDestroyHooks(go);
        go = static_cast<GameObject*>(ObjectTable::Resolve(h));
        if (!go)
            return;
        auto& owner = go->OwnerList();
        auto it = std::find_if(owner.begin(), owner.end(), [go](const auto& p) { return p.get() == go; });
        if (it != owner.end()) {
            std::unique_ptr<GameObject> doomed = std::move(*it);
            owner.erase(it);
            doomed.reset();
        }
        return;
    }
    if (auto* component = dynamic_cast<Component*>(object)) {
        const ObjectHandle h = component->handle();
        component->m_markedForDestruction = true;
        if (auto* b = dynamic_cast<Behaviour*>(component); b && !b->m_destroyCalled) {
            DeactivateBehaviour(b);
            if (!ObjectTable::Resolve(h))
                return;
            StopRoutinesOf(b);
            b->m_destroyCalled = true;
            if (b->m_awoken)
                Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
            if (!ObjectTable::Resolve(h))
                return;
            Unschedule(b);
        }
        GameObject* go = component->gameObject();
        if (!go)
            return;
        auto& list = go->m_components;
        auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
        if (it != list.end()) {
            std::unique_ptr<Component> doomed = std::move(*it);
            list.erase(it);
        }
        return;
    }
    auto it = std::find_if(m_adopted.begin(), m_adopted.end(), [object](const auto& p) { return p.get() == object; });
    if (it != m_adopted.end()) {
        object->OnBeforeDestroy();
        std::unique_ptr<Object> doomed = std::move(*it);
        m_adopted.erase(it);
        return;
    }
    Log::Warning(
        fmt::format("Destroy of '{}' ignored: the object is not owned by a scene or the runtime", object->name()));
}

void Runtime::DontDestroyOnLoad(Object* object)
{
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object))
            go = c->gameObject();
    if (!go)
        return;
    if (go->parentObject()) {
        Log::Warning("DontDestroyOnLoad only works for root game objects", go);
        return;
    }
    if (go->m_scene == m_persistentScene.get())
        return;
    auto& from = go->OwnerList();
    auto it = std::find_if(from.begin(), from.end(), [go](const auto& p) { return p.get() == go; });
    if (it == from.end())
        return;
    std::unique_ptr<GameObject> moved = std::move(*it);
    from.erase(it);
    moved->m_scene = m_persistentScene.get();
    m_persistentScene->m_roots.push_back(std::move(moved));
}

Object* Runtime::AdoptObject(std::unique_ptr<Object> object)
{
    Object* raw = object.get();
    m_adopted.push_back(std::move(object));
    return raw;
}

// --- scenes ----------------------------------------------------------------------------

std::vector<Scene*> Runtime::loadedScenes() { return {m_activeScene.get(), m_persistentScene.get()}; }

bool Runtime::RequestSceneLoad(const std::string& name, bool async)
{
    if (!m_sceneLoader) {
        Log::Error(fmt::format("Scene '{}' cannot be loaded: no scene loader is set up", name));
        return false;
    }
    m_pendingScene = name;
    m_pendingSceneFrames = async ? 1 : 0;
    return true;
}

void Runtime::UnloadScene(Scene& scene)
{
    // Hooks first for the whole scene, then free it: OnDestroy may still look at other objects.
    std::vector<ObjectHandle> roots;
    for (const auto& root : scene.m_roots)
        roots.push_back(root->handle());
    for (ObjectHandle h : roots)
        if (auto* go = static_cast<GameObject*>(ObjectTable::Resolve(h)))
            RunDestroyHooks(go);
    while (!scene.m_roots.empty()) {
        std::unique_ptr<GameObject> last = std::move(scene.m_roots.back());
        scene.m_roots.pop_back();
        last.reset();
    }
    if (!m_destroying)
        CompactHooks();
}

Scene& Runtime::ResetActiveScene(const std::string& name)
{
    UnloadScene(*m_activeScene);
    m_activeScene = std::make_unique<Scene>(name);
    return *m_activeScene;
}

bool Runtime::LoadSceneNow(const std::string& name)
{
    if (!m_sceneLoader) {
        Log::Error(fmt::format("Scene '{}' cannot be loaded: no scene loader is set up", name));
        return false;
    }
    // The new scene is read first, inside a batch, so nothing in it wakes up yet; only when it
    // loaded does the old scene go (its OnDisable/OnDestroy before the new scene's Awake). A scene
    // that cannot be loaded leaves the current one in place.
    std::unique_ptr<Scene> previous = std::exchange(m_activeScene, std::make_unique<Scene>(name));
    BeginBatch();
    const bool ok = m_sceneLoader(name, *m_activeScene);
    if (!ok) {
        UnloadScene(*m_activeScene);
        m_activeScene = std::move(previous);
        EndBatch();
        Log::Error(fmt::format("Scene '{}' could not be loaded; the scene '{}' stays", name, m_activeScene->name()));
        return false;
    }
    UnloadScene(*previous);
    previous.reset();
    for (size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->SceneChanged();
    EndBatch();
    for (size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->SceneChanged();
    return true;
}

// --- systems ---------------------------------------------------------------------------

void Runtime::AddSystem(RuntimeSystem* system)
{
    if (std::find(m_systems.begin(), m_systems.end(), system) == m_systems.end())
        m_systems.push_back(system);
}

void Runtime::RemoveSystem(RuntimeSystem* system) { std::erase(m_systems, system); }

RuntimeSystem* Runtime::AdoptSystem(std::unique_ptr<RuntimeSystem> system)
{
    RuntimeSystem* raw = system.get();
    AddSystem(raw);
    m_ownedSystems.push_back(std::move(system));
    return raw;
}

// --- routines --------------------------------------------------------------------------

CoroutineHandle Runtime::StartRoutine(Behaviour* owner, Coroutine routine)
{
    if (!routine.valid())
        return {};
    if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy() || owner->m_destroyCalled) {
        Log::Error(fmt::format("Coroutine couldn't be started because the game object '{}' is inactive",
                               owner->gameObject() ? owner->gameObject()->name() : std::string("?")),
                   owner);
        return {};
    }
    uint32_t index;
    if (!m_freeRoutines.empty()) {
        index = m_freeRoutines.back();
        m_freeRoutines.pop_back();
    } else {
        index = static_cast<uint32_t>(m_routines.size());
        m_routines.emplace_back();
    }
    RoutineEntry& e = m_routines[index];
    e.live = true;
    e.running = false;
    e.cancelled = false;
    e.owner = owner;
    e.top = e.leaf = routine.Release();
    e.top.promise().entry = &e;
    e.wait = {};
    ++m_liveRoutines;
    const CoroutineHandle handle{index, e.generation};
    owner->m_routines.push_back(handle);
    ResumeRoutine(index);
    return handle;
}

void Runtime::ResumeRoutine(uint32_t index)
{
    RoutineEntry& e = m_routines[index];
    e.running = true;
    e.leaf.resume();
    e.running = false;
    if (e.cancelled || e.top.done())
        FinishRoutine(index);
    else
        PlaceRoutine(index);
}

void Runtime::PlaceRoutine(uint32_t index)
{
    RoutineEntry& e = m_routines[index];
    // The placing frame is kept so a wait never ends in the frame it began.
    e.placedFrame = m_frameCount;
    switch (e.wait.kind) {
    case RoutineWait::Kind::NextFrame:
        m_nextFrameRoutines.push_back(index);
        break;
    case RoutineWait::Kind::Predicate:
        m_predicateRoutines.push_back(index);
        break;
    case RoutineWait::Kind::GameTime:
        m_gameTimeRoutines.Push({m_gameTime + e.wait.until, m_routineSeq++, index, e.generation});
        break;
    case RoutineWait::Kind::RealTime:
        m_realTimeRoutines.Push({m_unscaledTime + e.wait.until, m_routineSeq++, index, e.generation});
        break;
    }
}

void Runtime::FinishRoutine(uint32_t index)
{
    RoutineEntry& e = m_routines[index];
    if (!e.live)
        return;
    // The owner lets go at once: it may be freed before a running routine gets to suspend.
    if (e.owner) {
        std::erase(e.owner->m_routines, CoroutineHandle{index, e.generation});
        e.owner = nullptr;
    }
    if (e.running) {
        e.cancelled = true; // destroyed once it suspends
        return;
    }
    Coroutine::Handle top = e.top;
    e.top = e.leaf = {};
    e.owner = nullptr;
    e.wait = {};
    e.live = false;
    ++e.generation;
    if (e.generation == 0)
        e.generation = 1;
    m_freeRoutines.push_back(index);
    --m_liveRoutines;
    if (top)
        top.destroy(); // children live in their parents' frames and go with them
}

void Runtime::StopRoutine(CoroutineHandle handle)
{
    if (handle.index >= m_routines.size())
        return;
    RoutineEntry& e = m_routines[handle.index];
    if (!e.live || e.generation != handle.generation)
        return;
    FinishRoutine(handle.index);
}

void Runtime::StopRoutinesOf(Behaviour* owner)
{
    const std::vector<CoroutineHandle> handles = owner->m_routines;
    for (CoroutineHandle h : handles)
        StopRoutine(h);
}

size_t Runtime::liveRoutineCount() const { return m_liveRoutines; }

void Runtime::RunRoutines()
{
    auto valid = [this](uint32_t index, uint32_t generation) {
        const RoutineEntry& e = m_routines[index];
        return e.live && !e.cancelled && e.generation == generation;
    };
    // The lists are walked from scratch copies (kept between frames, so a steady frame does not
    // allocate); routines that wait again while one is resumed land in the emptied lists.
    auto takeList = [this](std::vector<uint32_t>& from) {
        m_scratchRoutines.clear();
        m_scratchGenerations.clear();
        m_scratchRoutines.swap(from);
        for (uint32_t i : m_scratchRoutines)
            m_scratchGenerations.push_back(m_routines[i].generation);
    };

    if (!m_nextFrameRoutines.empty()) {
        takeList(m_nextFrameRoutines);
        for (size_t k = 0; k < m_scratchRoutines.size(); ++k) {
            const uint32_t i = m_scratchRoutines[k];
            if (!valid(i, m_scratchGenerations[k]) || m_routines[i].wait.kind != RoutineWait::Kind::NextFrame)
                continue;
            if (m_routines[i].placedFrame < m_frameCount)
                ResumeRoutine(i);
            else
                m_nextFrameRoutines.push_back(i);
        }
    }

    auto drainHeap = [&](RoutineTimerQueue& queue, double now, RoutineWait::Kind kind) {
        m_scratchTimed.clear();
        while (!queue.empty() && queue.Front().at <= now + kTimeEpsilon) {
            const TimedRoutine t = queue.Front();
            queue.Pop();
            if (!valid(t.index, t.generation) || m_routines[t.index].wait.kind != kind)
                continue;
            if (m_routines[t.index].placedFrame >= m_frameCount) {
                m_scratchTimed.push_back(t);
                continue;
            }
            ResumeRoutine(t.index);
        }
        for (const TimedRoutine& t : m_scratchTimed)
            queue.Push(t);
        queue.Compact();
    };
    drainHeap(m_gameTimeRoutines, m_gameTime, RoutineWait::Kind::GameTime);
    drainHeap(m_realTimeRoutines, m_unscaledTime, RoutineWait::Kind::RealTime);

    if (!m_predicateRoutines.empty()) {
        takeList(m_predicateRoutines);
        for (size_t k = 0; k < m_scratchRoutines.size(); ++k) {
            const uint32_t i = m_scratchRoutines[k];
            if (!valid(i, m_scratchGenerations[k]) || m_routines[i].wait.kind != RoutineWait::Kind::Predicate)
                continue;
            bool ready = false;
            if (m_routines[i].placedFrame < m_frameCount) {
                try {
                    ready = m_routines[i].wait.predicate && m_routines[i].wait.predicate();
                } catch (const std::exception& ex) {
                    Log::Exception(fmt::format("WaitUntil predicate threw: {}", ex.what()));
                    FinishRoutine(i);
                    continue;
                }
            }
            if (ready)
                ResumeRoutine(i);
            else
                m_predicateRoutines.push_back(i);
        }
    }
}

// --- SceneManager ----------------------------------------------------------------------

bool SceneManager::LoadScene(const std::string& name)
{
    Runtime* rt = Runtime::Current();
    return rt && rt->RequestSceneLoad(name, false);
}

bool SceneManager::LoadSceneAsync(const std::string& name)
{
    Runtime* rt = Runtime::Current();
    return rt && rt->RequestSceneLoad(name, true);
}

Scene& SceneManager::GetActiveScene() { return Runtime::Current()->activeScene(); }

} // namespace Engine
