/*
 * Drives the frame and the life of objects from Awake to OnDestroy. Step advances the clock, runs
 * pending Starts, fixed steps, Update, routines and LateUpdate, and leaves queued destruction,
 * scene changes and quitting to EndOfFrame, when no frame hook is running. Behaviours wake either
 * one by one or as a batch, with flags on each behaviour recording which hooks it has had. Since a
 * hook may destroy any object, including its own, lists of behaviours are kept as handles and
 * resolved again before use.
 */
#include "Engine/Core/Runtime.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ProcessState.h"
#include "Engine/Core/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <utility>

namespace Engine {
namespace {

Runtime* g_current = nullptr;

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
    // Time reads the delta through this pointer, so whatever Step writes to m_deltaTime is seen at
    // once, including the fixed length during a fixed step. The resets run before the scenes are
    // built, so they cannot wipe anything the scenes set up.
    Time::s_deltaTime = &m_deltaTime;
    detail::ProcessStateResets::RunAll();
    m_activeScene = std::make_unique<Scene>("Untitled");
    m_persistentScene = std::make_unique<Scene>("DontDestroyOnLoad");
    m_templateScene = std::make_unique<Scene>("Templates");
}

Runtime::~Runtime()
{
    // Scenes go first, while routines and systems still exist for OnDestroy to use. Adopted
    // objects are taken out of the list before they are freed, so the list is in order while their
    // destructors run.
    m_destroying = true;
    UnloadScene(*m_activeScene);
    UnloadScene(*m_persistentScene);
    UnloadScene(*m_templateScene);
    while (!m_adopted.empty()) {
        std::unique_ptr<Object> last = std::move(m_adopted.back());
        m_adopted.pop_back();
    }
    m_routines.StopAll();
    m_systems.clear();
    while (!m_ownedSystems.empty()) // last adopted first: later systems may use earlier ones
        m_ownedSystems.pop_back();
    // If a newer runtime has become current, the older one must leave these pointers alone when it
    // goes.
    if (g_current == this) {
        g_current = nullptr;
        Time::s_deltaTime = nullptr;
    }
}

Runtime* Runtime::Current() { return g_current; }

// --- frame -----------------------------------------------------------------------------

void Runtime::Step(float dt)
{
    if (dt < 0)
        dt = 0;
    // Rises on every Step, even with dt 0. The routine scheduler compares frame numbers to keep a
    // wait from ending in the frame it began.
    ++m_clock.frame;
    m_unscaledDeltaTime = dt;
    m_clock.unscaledTime += dt;
    m_deltaTime = dt * m_timeScale;
    m_clock.gameTime += static_cast<double>(m_deltaTime);

    RunStarts();

    m_fixedAccumulator += m_deltaTime;
    int32_t steps = 0;
    const float savedDelta = m_deltaTime;
    // With a fixed step of 0.02 and a delta of 0.05, two steps run and 0.01 is carried over. The
    // epsilon lets a sum that rounding left just short still count as a full step. With a delta of
    // 1, the limit of eight covers 0.16 and the rest is dropped.
    while (m_fixedAccumulator + kClockEpsilon >= m_fixedDeltaTime && steps < 8) {
        m_fixedAccumulator -= m_fixedDeltaTime;
        ++steps;
        m_inFixedStep = true;
        m_deltaTime = m_fixedDeltaTime;
        m_hooks.Run(FrameHook::FixedUpdate);
        for (size_t i = 0; i < m_systems.size(); ++i)
            m_systems[i]->FixedStep(m_fixedDeltaTime);
        m_inFixedStep = false;
        m_deltaTime = savedDelta;
    }
    if (steps == 8)
        m_fixedAccumulator = 0; // a very long frame does not snowball into later frames

    // Walking by index with the size read each time stays valid when a system adds another one
    // during the call.
    for (size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->Input();
    m_hooks.Run(FrameHook::Update);
    m_routines.Run();
    m_hooks.Run(FrameHook::LateUpdate);
    for (size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i]->Render();
    EndOfFrame();
}

void Runtime::RunStarts()
{
    if (m_startQueue.empty())
        return;
    // Swapped out first, so a behaviour enabled by one of these Starts lands in the fresh queue
    // and gets its own Start in the next frame.
    std::vector<ObjectHandle> queue;
    queue.swap(m_startQueue);
    std::vector<Behaviour*> ready;
    ready.reserve(queue.size());
    for (ObjectHandle h : queue)
        if (auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h)))
            ready.push_back(b);
    std::stable_sort(ready.begin(), ready.end(),
                     [](const Behaviour* a, const Behaviour* b) { return a->m_executionOrder < b->m_executionOrder; });
    // Back to handles after sorting: the pointers are good only until the first Start runs, since
    // that may destroy a behaviour further down the list.
    std::vector<ObjectHandle> handles;
    handles.reserve(ready.size());
    for (Behaviour* b : ready)
        handles.push_back(b->handle());
    for (ObjectHandle h : handles) {
        auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h));
        if (!b)
            continue;
        // Cleared even if the behaviour is skipped below; left set, it would stop
        // ActivateBehaviour from queueing it again.
        b->m_startQueued = false;
        if (b->m_started || !b->m_enabledCalled)
            continue; // disabled before it could start: queued again by its next OnEnable
        // Set before the call, so a Start that throws still counts as done and is not repeated,
        // and a behaviour that switches itself off and on inside Start is not queued a second
        // time.
        b->m_started = true;
        b->m_frameActive = true;
        Guarded(b, "Start", [b] { b->Start(); });
    }
}

void Runtime::EndOfFrame()
{
    // OnDestroy may destroy more; the flush takes those too.
    m_destroyQueue.Flush(
        m_clock.gameTime, [](Object* o) { o->m_markedForDestruction = true; }, [this](Object* o) { DestroyNow(o); });
    m_hooks.Compact();

    if (!m_pendingScene.empty()) {
        if (m_pendingSceneFrames > 0) {
            --m_pendingSceneFrames;
        } else {
            // The request is cleared before the load, so a scene asked for by a hook during the
            // load is kept for a later frame instead of being wiped.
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

// --- lifecycle -------------------------------------------------------------------------

void Runtime::OnComponentAttached(Component* component)
{
    // Behaviours in the template scene get no hooks and are never woken here. During a batch the
    // behaviour is only noted, and m_inBatch keeps ActivateBehaviour away from it until EndBatch.
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b || b->gameObject()->scene() == m_templateScene.get())
        return;
    m_hooks.Add(b);
    if (m_batchDepth > 0) {
        b->m_inBatch = true;
        m_batchHandles.push_back(b->handle());
        return;
    }
    if (b->gameObject()->activeInHierarchy())
        ActivateBehaviour(b);
}

// Brings a behaviour as far as its state allows: Awake once, then OnEnable if it is enabled and
// active, then a place in the start queue. Each flag is set before its hook runs, so a hook that
// toggles the behaviour and leads back here does not trigger itself again. The conditions are read
// after Awake because Awake may have changed them.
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
        // False on the first enable, until RunStarts sets it; a behaviour that has already started
        // is active again right away.
        b->m_frameActive = b->m_started;
        Guarded(b, "OnEnable", [b] { b->OnEnable(); });
        if (!ObjectTable::Resolve(h))
            return;
        // OnEnable may have disabled the behaviour again, in which case there is nothing to start
        // yet.
        if (!b->m_started && !b->m_startQueued && b->m_enabledCalled) {
            b->m_startQueued = true;
            m_startQueue.push_back(h);
        }
    }
}

void Runtime::DeactivateBehaviour(Behaviour* b)
{
    // Pairs each OnDisable with an earlier OnEnable: a behaviour that was never enabled, or is
    // already disabled, gets no call.
    if (b->m_enabledCalled) {
        b->m_enabledCalled = false;
        b->m_frameActive = false;
        Guarded(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

void Runtime::EndBatch()
{
    // Batches nest: going from depth 2 to 1 does nothing, and only the outermost end wakes the
    // behaviours. A call without an open batch is ignored and does not push the depth below zero.
    if (m_batchDepth <= 0 || --m_batchDepth > 0)
        return;
    std::vector<ObjectHandle> handles;
    handles.swap(m_batchHandles);
    std::vector<Behaviour*> list;
    list.reserve(handles.size());
    for (ObjectHandle h : handles)
        if (auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h))) {
            // Cleared for the whole list before the first Awake, so an Awake may activate other
            // members of the batch.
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
        // A behaviour on an inactive object is passed over without Awake; it gets its turn through
        // OnActiveChanged once the object becomes active.
        if (!b || b->m_awoken || b->m_inBatch || b->m_destroyCalled || !b->gameObject()->activeInHierarchy())
            continue;
        b->m_awoken = true;
        Guarded(b, "Awake", [b] { b->Awake(); });
    }
    for (ObjectHandle h : handles) {
        auto* b = static_cast<Behaviour*>(ObjectTable::Resolve(h));
        // Checked afresh, since an Awake in the first loop may have destroyed or deactivated other
        // members. ActivateBehaviour finds m_awoken set and goes straight to OnEnable.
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
        // An earlier OnDisable may have made the object active again, and then this behaviour
        // stays enabled.
        if (!b || b->gameObject()->activeInHierarchy())
            continue;
        DeactivateBehaviour(b);
        // Routines stop when the game object goes inactive. Disabling only the behaviour, through
        // OnBehaviourEnabledChanged, lets them run on.
        if (ObjectTable::Resolve(h))
            m_routines.StopAllOf(b);
    }
}

void Runtime::OnBehaviourEnabledChanged(Behaviour* b)
{
    // Before Awake or during a batch, the change needs no action: m_enabled is already stored, and
    // ActivateBehaviour reads it when the behaviour wakes.
    if (b->m_inBatch || !b->m_awoken || !b->gameObject()->activeInHierarchy())
        return;
    if (b->m_enabled)
        ActivateBehaviour(b);
    else
        DeactivateBehaviour(b);
}

void Runtime::ForgetBehaviour(Behaviour* b)
{
    m_hooks.Remove(b);
    if (!b->m_routines.empty())
        m_routines.StopAllOf(b);
}

// Visits behaviours of the active and the persistent scene, inactive ones included, but not
// templates. The handles are gathered before the first call, so `fn` may create or destroy
// objects: new ones are not visited and freed ones are skipped.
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
    // Both flags are set before the hooks, so a RaiseQuit from within OnApplicationQuit returns at
    // once and EndOfFrame does not deliver the quit a second time.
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
    // The delay runs on the game clock: at game time 10, a delay of 2 is due at 12, and a time
    // scale of 0 holds it off. The object is not marked until the queue takes it, so until then it
    // behaves as usual and can still be destroyed sooner.
    if (delay > 0) {
        m_destroyQueue.AddAt(m_clock.gameTime + delay, object->handle());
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
    m_destroyQueue.Add(object->handle());
}

void Runtime::DestroyImmediate(Object* object)
{
    if (!object)
        return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying a Transform is not allowed; destroy its game object instead", object);
        return;
    }
    // Runs the hooks and frees the object before returning, so the caller's pointer is dead
    // afterwards. An object already marked by Destroy is accepted too.
    DestroyNow(object);
}

// Runs OnDisable and OnDestroy for a whole subtree, parents before children, without freeing it.
// Everything is marked before the first hook, so each hook sees the full extent of what is going
// away.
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
        m_routines.StopAllOf(b);
        // Set before OnDestroy, so a nested destroy of the same object does not call it twice, and
        // Start refuses new routines for this owner. A behaviour that never had Awake gets no
        // OnDestroy.
        b->m_destroyCalled = true;
        if (b->m_awoken)
            Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        if (ObjectTable::Resolve(h))
            m_hooks.Remove(b);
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
        // Looked up only after the hooks, since one of them may have moved the object to another
        // parent or scene.
        auto& owner = go->OwnerList();
        auto it = std::find_if(owner.begin(), owner.end(), [go](const auto& p) { return p.get() == go; });
        if (it != owner.end()) {
            // Taken out of the list before it is freed, so destructors that look at the list do
            // not find a half-dead entry.
            std::unique_ptr<GameObject> doomed = std::move(*it);
            owner.erase(it);
            doomed.reset();
        }
        return;
    }
    if (auto* component = dynamic_cast<Component*>(object)) {
        const ObjectHandle h = component->handle();
        component->m_markedForDestruction = true;
        // The same sequence as RunDestroyHooks for a single behaviour. It is skipped if the hooks
        // have already run, and the component is then only removed from its object.
        if (auto* b = dynamic_cast<Behaviour*>(component); b && !b->m_destroyCalled) {
            DeactivateBehaviour(b);
            if (!ObjectTable::Resolve(h))
                return;
            m_routines.StopAllOf(b);
            b->m_destroyCalled = true;
            if (b->m_awoken)
                Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
            if (!ObjectTable::Resolve(h))
                return;
            m_hooks.Remove(b);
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
    // What is neither a game object nor a component can only be owned through AdoptObject;
    // anything else is left alone with a warning.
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
    // Only ownership moves from one root list to the other. The object keeps its address, so
    // pointers and handles to it stay valid.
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
    // Only one request is kept, so a later one in the same frame replaces it. EndOfFrame loads
    // with a count of 0 at once, while an async request counts 1 down to 0 first and loads one
    // frame later. The result says that the request was taken, not that the scene will load.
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
    // Freed from the back, each root leaving the list before its destructor runs.
    while (!scene.m_roots.empty()) {
        std::unique_ptr<GameObject> last = std::move(scene.m_roots.back());
        scene.m_roots.pop_back();
        last.reset();
    }
    if (!m_destroying)
        m_hooks.Compact();
}

Scene& Runtime::ResetActiveScene(const std::string& name)
{
    // The old Scene object is freed here, so references to it must not be kept across this call.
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
        // The partly read scene is freed before the batch ends, so its handles no longer resolve
        // in EndBatch and none of its behaviours wakes.
        UnloadScene(*m_activeScene);
        m_activeScene = std::move(previous);
        EndBatch();
        Log::Error(fmt::format("Scene '{}' could not be loaded; the scene '{}' stays", name, m_activeScene->name()));
        return false;
    }
    UnloadScene(*previous);
    previous.reset();
    // Systems hear of the change before EndBatch, ahead of the new scene's Awake calls, and again
    // afterwards, when Awake and OnEnable may have added or removed objects.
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
    // A system added twice would otherwise be called twice per frame. The order of adding is the
    // order of the calls.
    if (std::find(m_systems.begin(), m_systems.end(), system) == m_systems.end())
        m_systems.push_back(system);
}

// Ends the calls only; an adopted system stays owned, and alive, until the runtime is destroyed.
void Runtime::RemoveSystem(RuntimeSystem* system) { std::erase(m_systems, system); }

RuntimeSystem* Runtime::AdoptSystem(std::unique_ptr<RuntimeSystem> system)
{
    RuntimeSystem* raw = system.get();
    AddSystem(raw);
    m_ownedSystems.push_back(std::move(system));
    return raw;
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

// Needs a current Runtime, unlike the load functions, which return false without one.
Scene& SceneManager::GetActiveScene() { return Runtime::Current()->activeScene(); }

} // namespace Engine
