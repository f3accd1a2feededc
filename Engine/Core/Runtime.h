#pragma once
// The frame loop. One Runtime exists at a time (Runtime::Current()); creating one resets every
// piece of process-wide state (every ProcessState), so every test starts clean.
//
// Step(dt) runs one frame in this order:
//   1. clocks advance (deltaTime = dt * timeScale)
//   2. Start for behaviours that became ready (execution order, then creation order)
//   3. fixed steps: FixedUpdate, then each system's FixedStep (contacts), as often as fit (at most 8)
//   4. each system's Input phase (input devices, pointer events)
//   5. Update
//   6. routines (next-frame waits, then game-time, real-time and condition waits)
//   7. LateUpdate
//   8. each system's Render phase
//   9. end of frame: due delayed destructions, destruction queue, scene change, quit
//
// Order of the per-frame calls: by execution order; within one execution order, behaviours of
// one type run together (types in the order they first appeared, each in creation order).
//
// Structural changes from inside any hook are safe, with these effects:
//   - AddComponent: Awake and OnEnable run at once; Start and the first per-frame call next frame.
//   - Destroy: the object is still called until the end of the frame, then disabled and destroyed.
//   - DestroyImmediate: OnDisable/OnDestroy run at once and the object is not called again.
//   - SetEnabled / SetActive: take effect at once; a started behaviour enabled during a phase is
//     called later in that phase if its turn has not yet passed; a disabled one is skipped.
//   - SetParent: the call order does not change; moving under an inactive parent deactivates at
//     once (OnDisable, routines stop), moving out of one activates at once.
//   - StartCoroutine: runs at once up to the first wait; the wait ends in a later frame.
//   - LoadScene / LoadSceneAsync: take effect at the end of the frame; LoadSceneNow replaces the
//     scene at once and the rest of the old scene is not called again.

#include "Engine/Core/Application.h"
#include "Engine/Core/Coroutine.h"
#include "Engine/Core/DestroyQueue.h"
#include "Engine/Core/FrameClock.h"
#include "Engine/Core/HookSchedule.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;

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

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    void Step(float dt);

    // Clocks ----------------------------------------------------------------------------
    double gameTime() const { return m_clock.gameTime; }
    double unscaledTime() const { return m_clock.unscaledTime; }
    float deltaTime() const { return m_deltaTime; }
    float unscaledDeltaTime() const { return m_unscaledDeltaTime; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0 ? 0 : scale; }
    float fixedDeltaTime() const { return m_fixedDeltaTime; }
    void SetFixedDeltaTime(float step) { m_fixedDeltaTime = step > 0 ? step : m_fixedDeltaTime; }
    int32_t frameCount() const { return m_clock.frame; }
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
    /// Loads now, replacing the active scene (used by tests and at start-up). When the loader
    /// fails, what it made is dropped unawakened, the active scene stays and the error is logged.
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

    size_t liveRoutineCount() const { return m_routines.liveCount(); }

private:
    friend class RuntimeAccess;

    // Reported by GameObject, Behaviour and Transform through RuntimeAccess.
    void OnComponentAttached(Component* component);
    void OnActiveChanged(GameObject* root, bool nowActive);
    void OnBehaviourEnabledChanged(Behaviour* behaviour);
    /// A behaviour is being freed: it leaves every schedule and its routines stop.
    void ForgetBehaviour(Behaviour* behaviour);

    void ForEachBehaviour(const std::function<void(Behaviour*)>& fn);
    void RunStarts();
    void ActivateBehaviour(Behaviour* b);
    void DeactivateBehaviour(Behaviour* b);
    void DestroyNow(Object* object);
    void RunDestroyHooks(GameObject* go);
    void EndOfFrame();
    void UnloadScene(Scene& scene);
    void AwakenBatch(std::vector<Behaviour*>& list);

    FrameClock m_clock;
    double m_fixedAccumulator = 0;
    float m_deltaTime = 0, m_unscaledDeltaTime = 0, m_timeScale = 1, m_fixedDeltaTime = 0.02f;
    bool m_inFixedStep = false;

    std::unique_ptr<Scene> m_activeScene;
    std::unique_ptr<Scene> m_persistentScene;
    std::unique_ptr<Scene> m_templateScene;
    SceneLoader m_sceneLoader;
    std::string m_pendingScene;
    int32_t m_pendingSceneFrames = 0;

    int32_t m_batchDepth = 0;
    std::vector<ObjectHandle> m_batchHandles;

    HookSchedule m_hooks;
    std::vector<ObjectHandle> m_startQueue;
    RoutineScheduler m_routines{m_clock};
    DestroyQueue m_destroyQueue;
    std::vector<std::unique_ptr<Object>> m_adopted;

    std::vector<RuntimeSystem*> m_systems;
    std::vector<std::unique_ptr<RuntimeSystem>> m_ownedSystems;
    bool m_quitRequested = false;
    bool m_quitDelivered = false;
    bool m_paused = false;
    bool m_destroying = false;
};

/// The runtime's side of object life, open only to GameObject, Behaviour and Transform: they
/// report structural changes and start and stop routines through it.
class RuntimeAccess {
    friend class Behaviour;
    friend class GameObject;
    friend class Transform;

    static void ComponentAttached(Runtime& rt, Component* component) { rt.OnComponentAttached(component); }
    static void ActiveChanged(Runtime& rt, GameObject* root, bool nowActive) { rt.OnActiveChanged(root, nowActive); }
    static void EnabledChanged(Runtime& rt, Behaviour* behaviour) { rt.OnBehaviourEnabledChanged(behaviour); }
    static void ForgetBehaviour(Runtime& rt, Behaviour* behaviour) { rt.ForgetBehaviour(behaviour); }
    static CoroutineHandle StartRoutine(Runtime& rt, Behaviour* owner, Coroutine routine)
    {
        return rt.m_routines.Start(owner, std::move(routine));
    }
    static void StopRoutine(Runtime& rt, CoroutineHandle handle) { rt.m_routines.Stop(handle); }
    static void StopRoutinesOf(Runtime& rt, Behaviour* owner) { rt.m_routines.StopAllOf(owner); }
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
