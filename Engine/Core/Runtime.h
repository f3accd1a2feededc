#pragma once
// The frame loop. One Runtime exists at a time (Runtime::Current()); creating one resets every
// piece of process-wide state that registered a reset, so every test starts clean.
//
// Step(dt) runs one frame in this order:
//   1. clocks advance (deltaTime = dt * timeScale)
//   2. Start for behaviours that became ready (execution order, then creation order)
//   3. fixed steps: FixedUpdate, then each system's FixedStep (contacts), as often as fit
//   4. each system's Input phase (input devices, pointer events)
//   5. Update
//   6. routines
//   7. LateUpdate
//   8. each system's Render phase
//   9. end of frame: due delayed destructions, destruction queue, scene change, quit
//
// Structural changes from inside any hook are safe: a component added during a phase is not
// called in that phase (its Start waits for the next frame); a destroyed object is still called
// until the end of the frame unless disabled; enabling or disabling takes effect at once.

#include "Engine/Core/Application.h"
#include "Engine/Core/Coroutine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"

#include "Engine/Core/Hooks.h"
#include "Engine/Core/Object.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class Object;

/// A subsystem driven by the runtime (contacts, input, rendering, audio).
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void FixedStep(float step) { (void)step; }
    virtual void Input() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    /// A scene was unloaded (its objects are gone) or loaded (Awake/OnEnable done).
    virtual void SceneChanged() {}
};

struct RoutineEntry {
    uint32_t generation = 1;
    bool live = false;
    bool running = false;
    bool cancelled = false;
    Coroutine::Handle top;
    Coroutine::Handle leaf;
    Behaviour* owner = nullptr;
    RoutineWait wait;
    int32_t placedFrame = 0;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    /// Registers a reset of process-wide state, run at the creation of every runtime.
    /// Call once per piece of state (typically from a function-local static).
    static void RegisterReset(std::function<void()> reset);

    void Step(float dt);

    // Clocks ----------------------------------------------------------------------------
    double gameTime() const { return m_gameTime; }
    double unscaledTime() const { return m_unscaledTime; }
    float deltaTime() const { return m_deltaTime; }
    float unscaledDeltaTime() const { return m_unscaledDeltaTime; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0 ? 0 : scale; }
    float fixedDeltaTime() const { return m_fixedDeltaTime; }
    void SetFixedDeltaTime(float step) { m_fixedDeltaTime = step > 0 ? step : m_fixedDeltaTime; }
    int32_t frameCount() const { return m_frameCount; }
    bool inFixedStep() const { return m_inFixedStep; }

    // Scenes ----------------------------------------------------------------------------
    Scene& activeScene() { return *m_activeScene; }
    Scene& persistentScene() { return *m_persistentScene; }
    /// Reads a scene by name into an empty scene; set by the file layer.
    using SceneLoader = std::function<bool(const std::string& name, Scene& into)>;
    void SetSceneLoader(SceneLoader loader) { m_sceneLoader = std::move(loader); }
    /// Replaces the active scene at the end of this frame (async: at the end of the next one).
    /// Returns false (and logs) when no loader can provide the scene.
    bool RequestSceneLoad(const std::string& name, bool async);
    bool sceneLoadPending() const { return !m_pendingScene.empty(); }
    /// Loads now, replacing the active scene (used by tests and at start-up).
    bool LoadSceneNow(const std::string& name);
    /// Replaces the active scene with an empty one named `name`.
    Scene& ResetActiveScene(const std::string& name);
    std::vector<Scene*> loadedScenes();
    /// Where stored object templates live: not a loaded scene, so its objects get no lifecycle
    /// calls, are not found by Find, and survive scene loads.
    Scene& templateScene() { return *m_templateScene; }

    /// While a batch is open, new components wait; closing the last batch runs Awake for every
    /// waiting behaviour (on active objects) in execution order, then OnEnable for them all.
    void BeginBatch() { ++m_batchDepth; }
    void EndBatch();

    // Objects ---------------------------------------------------------------------------
    void Destroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    /// Keeps a configuration asset or other scene-less object alive until destroyed.
    Object* AdoptObject(std::unique_ptr<Object> object);

    // Systems ---------------------------------------------------------------------------
    void AddSystem(RuntimeSystem* system);
    void RemoveSystem(RuntimeSystem* system);
    /// Adds a system the runtime owns; it is destroyed after the scenes, with the runtime.
    RuntimeSystem* AdoptSystem(std::unique_ptr<RuntimeSystem> system);
    template <class T>
    T* FindSystem() const
    {
        for (RuntimeSystem* s : m_systems)
            if (auto* t = dynamic_cast<T*>(s))
                return t;
        return nullptr;
    }

    // Application -----------------------------------------------------------------------
    void RequestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested && m_quitDelivered; }
    void RaisePause(bool paused);
    void RaiseQuit();
    bool paused() const { return m_paused; }

    // Used by GameObject and Behaviour -------------------------------------------------
    void OnComponentAttached(Component* component);
    void OnActiveChanged(GameObject* root, bool nowActive);
    void OnBehaviourEnabledChanged(Behaviour* behaviour);
    CoroutineHandle StartRoutine(Behaviour* owner, Coroutine routine);
    void StopRoutine(CoroutineHandle handle);
    void StopRoutinesOf(Behaviour* owner);
    size_t liveRoutineCount() const;
    void ForEachBehaviour(const std::function<void(Behaviour*)>& fn);

private:
    struct HookBucket {
        int32_t order;
        std::vector<Behaviour*> items;
    };
    struct HookList {
        std::vector<HookBucket> buckets;
        bool dirty = false;
    };
    struct DelayedDestroy {
        double at;
        ObjectHandle handle;
    };
    struct TimedRoutine {
        double at;
        uint64_t seq;
        uint32_t index;
        uint32_t generation;
        bool operator>(const TimedRoutine& o) const { return at != o.at ? at > o.at : seq > o.seq; }
    };

    void Schedule(Behaviour* b);
    void Unschedule(Behaviour* b);
    void CompactHooks();
    void RunHook(FrameHook hook);
    void RunStarts();
    void RunRoutines();
    void ResumeRoutine(uint32_t index);
    void PlaceRoutine(uint32_t index);
    void FinishRoutine(uint32_t index);
    void ActivateBehaviour(Behaviour* b);
    void DeactivateBehaviour(Behaviour* b);
    void DestroyNow(Object* object);
    void DestroyGameObjectTree(GameObject* go);
    void RunDestroyHooks(GameObject* go);
    void EndOfFrame();
    void UnloadScene(Scene& scene);
    void AwakenBatch(std::vector<Behaviour*>& list);

    double m_gameTime = 0, m_unscaledTime = 0, m_fixedAccumulator = 0;
    float m_deltaTime = 0, m_unscaledDeltaTime = 0, m_timeScale = 1, m_fixedDeltaTime = 0.02f;
    int32_t m_frameCount = 0;
    bool m_inFixedStep = false;

    std::unique_ptr<Scene> m_activeScene;
    std::unique_ptr<Scene> m_persistentScene;
    std::unique_ptr<Scene> m_templateScene;
    SceneLoader m_sceneLoader;
    std::string m_pendingScene;
    int32_t m_pendingSceneFrames = 0;

    int32_t m_batchDepth = 0;
    std::vector<Behaviour*> m_batch;
    std::vector<ObjectHandle> m_batchHandles;

    std::array<HookList, 3> m_hooks;
    int32_t m_dispatchDepth = 0;
    std::vector<ObjectHandle> m_startQueue;

    std::vector<ObjectHandle> m_destroyQueue;
    std::vector<DelayedDestroy> m_delayedDestroys;
    std::vector<std::unique_ptr<Object>> m_adopted;

    std::deque<RoutineEntry> m_routines;
    std::vector<uint32_t> m_freeRoutines;
    std::vector<uint32_t> m_nextFrameRoutines;
    std::vector<uint32_t> m_predicateRoutines;
    std::vector<TimedRoutine> m_gameTimeRoutines;  // min-heap
    std::vector<TimedRoutine> m_realTimeRoutines;  // min-heap
    uint64_t m_routineSeq = 0;
    size_t m_liveRoutines = 0;

    std::vector<RuntimeSystem*> m_systems;
    std::vector<std::unique_ptr<RuntimeSystem>> m_ownedSystems;
    bool m_quitRequested = false;
    bool m_quitDelivered = false;
    bool m_paused = false;
    bool m_destroying = false;
};

/// Scene loading by name (static facade over the current runtime).
class SceneManager {
public:
    /// Replaces the active scene at the end of this frame.
    static bool LoadScene(const std::string& name);
    /// Replaces the active scene at the end of the next frame.
    static bool LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene();
};

} // namespace Engine
