/*
 * Drives the runtime frame by frame and checks when objects are destroyed, how scenes replace each
 * other, how many fixed steps a frame runs and where systems and coroutines fit in. Recorder
 * components append their callbacks to a shared log, which Take returns and empties, so a test
 * usually steps, discards the start-up calls and then compares the exact order of what follows.
 * Scenes are functions in a map that the fixture's loader looks up by name. The last test combines
 * these parts in a component that outlives scene loads.
 */
#include "CallLog.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Tags.h"
#include "Engine/Core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class RuntimeTest : public CoreTests::CallLogTest {
protected:
    /// Scenes by name, built in code: the loader runs the builder inside the new active scene.
    std::map<std::string, std::function<void()>> scenes;
    // The loader belongs to a runtime, so it is installed from this hook. It reads the map at the
    // time of a load, which lets tests add scenes after the runtime exists.
    void OnRuntimeCreated() override
    {
        runtime().SetSceneLoader([this](const std::string& name, Scene&) {
            auto it = scenes.find(name);
            // Returning false tells the runtime that the scene is unknown, and it then reports the
            // error and keeps the current scene.
            if (it == scenes.end())
                return false;
            it->second();
            return true;
        });
    }
    // Returns copies of the names, so the result stays valid after the objects are gone.
    static std::vector<std::string> RootNames(const Scene& scene)
    {
        std::vector<std::string> names;
        for (GameObject* go : scene.GetRootGameObjects())
            names.push_back(go->name());
        return names;
    }
};

// --- destruction -----------------------------------------------------------------------------

TEST_F(RuntimeTest, DestroyRemovesAtTheEndOfTheFrameAndChildrenStayAttachedUntilThen)
{
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    Ref<GameObject> parentRef(parent), childRef(child);

    Object::Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 1);
    EXPECT_TRUE(parent->IsMarkedForDestruction());
    // A lookup by name skips an object that is marked for destruction, although references to it
    // still work until the frame ends.
    EXPECT_EQ(GameObject::Find("Parent"), nullptr);

    Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_THAT(RootNames(runtime().activeScene()), IsEmpty());
}

TEST_F(RuntimeTest, DestroyWithDelayWaitsForScaledGameTime)
{
    auto* a = Make<CoreTests::LifecycleRecorder>("A");
    Ref<GameObject> ref(a->gameObject());
    Take();
    Object::Destroy(a->gameObject(), 0.1f);
    // A default step is 0.02 s, so four of them leave the 0.1 s delay unfinished.
    Step(4); // 0.08 s
    EXPECT_TRUE(ref);
    // The mark is set when the delay runs out, not when the call is made, so until then the object
    // counts as fully alive.
    EXPECT_FALSE(ref->IsMarkedForDestruction());
    Time::SetTimeScale(0.0f);
    // At time scale 0 these ten frames add nothing to the delay. The count stays at 0.08 s and the
    // single step after them completes it.
    Step(10);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1.0f);
    Step(1);
    EXPECT_FALSE(ref);
    // The log was emptied before the first step, so Awake and OnEnable are absent. Each remaining
    // callback must appear exactly once and in this order.
    EXPECT_THAT(Take(), ElementsAre("Start:A", "OnDisable:A", "OnDestroy:A"));
}

TEST_F(RuntimeTest, DestroyImmediateRemovesNowAndRefusesTransforms)
{
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    Ref<GameObject> childRef(child);
    Object::DestroyImmediate(child);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(parent->transform()->childCount(), 0);

    // Immediate, deferred and delayed destruction are each refused for a transform. That accounts
    // for the three errors counted at the end.
    Object::DestroyImmediate(parent->transform());
    Object::Destroy(parent->transform());
    Object::Destroy(parent->transform(), 0.01f);
    // Two frames are 0.04 s, enough for both the deferred and the 0.01 s request to have taken
    // effect had they been accepted.
    Step(2);
    ASSERT_NE(parent->transform(), nullptr);
    EXPECT_EQ(parent->transform()->gameObject(), parent);
    EXPECT_EQ(parent->GetComponent<Transform>(), parent->transform());
    EXPECT_EQ(log().CountContaining(LogType::Error, "Destroying a Transform is not allowed"), 3);
}

TEST_F(RuntimeTest, DestroyedComponentIsNoLongerFoundButItsObjectStays)
{
    GameObject* go = GameObject::Create("A");
    auto* b = go->AddComponent<CoreTests::LifecycleRecorder>();
    Object::Destroy(b);
    // The component disappears from lookups at once, while its actual removal waits for the end of
    // the frame.
    EXPECT_EQ(go->GetComponent<CoreTests::LifecycleRecorder>(), nullptr);
    Step();
    Ref<GameObject> ref(go);
    EXPECT_TRUE(ref);
    EXPECT_EQ(go->components().size(), 1u); // the transform
}

TEST_F(RuntimeTest, ObjectsCreatedWhileASceneUnloadsDoNotLeaveDanglingSchedules)
{
    // An OnDestroy that spawns a behaviour into the scene being torn down.
    struct Spawner : CoreTests::LifecycleRecorder {
        void OnDestroy() override { Make<CoreTests::FrameRecorder>("Spawned"); }
    };
    Make<Spawner>("S");
    runtime().ResetActiveScene("Next");
    Step(2); // would call into freed memory if the spawned behaviour stayed scheduled
    // The spawned object must go with the old scene and not slip into the one that replaces it.
    EXPECT_EQ(GameObject::Find("Spawned"), nullptr);
}

// --- scenes ----------------------------------------------------------------------------------

TEST_F(RuntimeTest, LoadSceneReplacesTheActiveSceneAtTheEndOfTheFrame)
{
    scenes["Level"] = [] {
        Make<CoreTests::LifecycleRecorder>("L1");
        Make<CoreTests::LifecycleRecorder>("L2");
    };
    Make<CoreTests::UpdateRecorder>("Old");
    Make<CoreTests::LifecycleRecorder>("OldLife");
    Step();
    Take();

    // True means that the request was accepted. The builder has not run yet, which is why the old
    // scene is still active on the next line.
    EXPECT_TRUE(SceneManager::LoadScene("Level"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    EXPECT_THAT(RootNames(SceneManager::GetActiveScene()), ElementsAre("L1", "L2"));
    // The old scene gets its full frame before it is torn down. In the new one every Awake comes
    // before the first OnEnable, so a component being enabled can count on the others having been
    // awakened.
    EXPECT_THAT(Take(), ElementsAre("Update:Old", "OnDisable:OldLife", "OnDestroy:OldLife", "Awake:L1", "Awake:L2",
                                    "OnEnable:L1", "OnEnable:L2"));
    // The load happened at the end of the previous frame, so Start waits for the next one.
    Step();
    EXPECT_THAT(Take(), ElementsAre("Start:L1", "Start:L2"));
}

TEST_F(RuntimeTest, LoadSceneAsyncCompletesOnALaterFrame)
{
    scenes["Menu"] = [] { GameObject::Create("MenuRoot"); };
    EXPECT_TRUE(SceneManager::LoadSceneAsync("Menu"));
    // The asynchronous form takes one frame longer than LoadScene: the request is still pending
    // after this step and is carried out in the next.
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    EXPECT_TRUE(runtime().sceneLoadPending());
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_FALSE(runtime().sceneLoadPending());
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(RuntimeTest, DontDestroyOnLoadKeepsARootObjectAcrossSceneChanges)
{
    // An empty builder still counts as a scene that can be loaded.
    scenes["Next"] = [] {};
    auto* keeper = Make<CoreTests::LifecycleRecorder>("Keeper");
    GameObject::Create("Child", keeper->transform());
    GameObject* plain = GameObject::Create("Plain");
    GameObject* nested = GameObject::Create("Nested", plain->transform());
    Ref<GameObject> plainRef(plain);

    Object::DontDestroyOnLoad(keeper); // a component stands for its root object
    // The nested object is refused with a warning and stays under its parent, so it goes when the
    // old scene does.
    Object::DontDestroyOnLoad(nested);
    EXPECT_EQ(log().CountContaining(LogType::Warning, "only works for root game objects"), 1);
    // The move to the persistent scene happens during the call, not at the next load.
    EXPECT_EQ(keeper->gameObject()->scene(), &runtime().persistentScene());
    Take();

    SceneManager::LoadScene("Next");
    Step();
    EXPECT_FALSE(plainRef);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("Child"), nullptr);
    // Start is the only entry, so the load neither disabled nor destroyed the kept object and did
    // not awaken it a second time.
    EXPECT_THAT(Take(), ElementsAre("Start:Keeper"));
}

TEST_F(RuntimeTest, LoadingASceneNoLoaderKnowsFailsWithoutReplacingTheActiveOne)
{
    Make<CoreTests::LifecycleRecorder>("Stays");
    Take();
    // This load fails on the spot and the one requested below fails at the end of the frame. Each
    // logs the error, which gives the count of 2.
    EXPECT_FALSE(runtime().LoadSceneNow("Missing"));
    SceneManager::LoadScene("Missing");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
    EXPECT_NE(GameObject::Find("Stays"), nullptr);
    EXPECT_EQ(log().CountContaining(LogType::Error, "Scene 'Missing' could not be loaded"), 2);
    // No OnDisable or OnDestroy appears, which shows that the active scene is not torn down before
    // the loader has succeeded.
    EXPECT_THAT(Take(), ElementsAre("Start:Stays"));

    // A loader that fails after creating objects: they go, unawakened, and the scene stays.
    runtime().SetSceneLoader([](const std::string&, Scene&) {
        Make<CoreTests::LifecycleRecorder>("Partial");
        return false;
    });
    EXPECT_FALSE(runtime().LoadSceneNow("Half"));
    EXPECT_EQ(GameObject::Find("Partial"), nullptr);
    EXPECT_NE(GameObject::Find("Stays"), nullptr);
    // The partial object logged no Awake, so awakening is held back until the loader has returned
    // true.
    EXPECT_THAT(Take(), IsEmpty());

    // Without a loader the request itself is refused, with a different message, so no step is
    // needed to see the failure.
    runtime().SetSceneLoader(nullptr);
    EXPECT_FALSE(SceneManager::LoadScene("Any"));
    EXPECT_EQ(log().CountContaining(LogType::Error, "Scene 'Any' cannot be loaded"), 1);
}

// --- time ------------------------------------------------------------------------------------

TEST_F(RuntimeTest, FixedStepsPerFrameFollowScaledTime)
{
    struct Case {
        float dt;
        float timeScale;
        std::vector<int> stepsPerFrame;
    };
    // Unused time carries over to the next frame. With a 0.02 s step, a frame of 0.05 s runs 2
    // steps and keeps 0.01 s, and the next has 0.06 s and runs 3. A frame of 1 s would need 50
    // steps but stops at 8.
    const Case cases[] = {
        {0.02f, 1.0f, {1, 1, 1}}, {0.01f, 1.0f, {0, 1, 0, 1}}, {0.05f, 1.0f, {2, 3, 2, 3}}, {0.02f, 2.0f, {2, 2}},
        {0.02f, 0.0f, {0, 0}},    {1.0f, 1.0f, {8, 8}}, // a long frame is capped and does not carry its backlog over
    };
    struct Counter : MonoBehaviour {
        int count = 0;
        void FixedUpdate() override { ++count; }
    };
    for (const Case& c : cases) {
        // A new runtime discards the time carried over from the previous case, which would
        // otherwise shift the counts.
        RestartRuntime();
        auto* counter = Make<Counter>("Counter");
        // A frame of zero length gets Start out of the way without adding any time towards a fixed
        // step.
        Step(1, 0.0f); // Start
        Time::SetTimeScale(c.timeScale);
        std::vector<int> steps;
        for (size_t i = 0; i < c.stepsPerFrame.size(); ++i) {
            // The counter keeps growing, so the steps of one frame are the difference around it.
            const int before = counter->count;
            Step(1, c.dt);
            steps.push_back(counter->count - before);
        }
        EXPECT_EQ(steps, c.stepsPerFrame) << "dt " << c.dt << " scale " << c.timeScale;
    }
}

// --- process-wide state -------------------------------------------------------------------------

TEST_F(RuntimeTest, EveryNewRuntimeStartsClean)
{
    // Each of the following calls changes a different piece of process-wide state, and the checks
    // after the restart look for what they left behind.
    Time::SetTimeScale(0.5f);
    Step(3);
    Random::InitState(99);
    const float afterSeed = Random::value();
    LayerMask::SetLayerName(8, "Enemies");
    Tags::Add("Coin");
    Screen::SetSize(300, 600);
    Application::SetProductName("other");
    GameObject::Create("Leftover");

    RestartRuntime();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(LayerMask::NameToLayer("Enemies"), -1);
    EXPECT_FALSE(Tags::Exists("Coin"));
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Application::productName(), "colour-toy");
    EXPECT_EQ(GameObject::Find("Leftover"), nullptr);
    // The same seed must give the same first value in the new runtime as it did in the old one.
    Random::InitState(99);
    EXPECT_EQ(Random::value(), afterSeed);
}

// --- systems -------------------------------------------------------------------------------

TEST_F(RuntimeTest, SystemsRunInTheirPlaceInTheFrame)
{
    // Writes to the same log as the components, so the order between systems and components
    // becomes visible.
    struct Probe : RuntimeSystem {
        void FixedStep(float) override { CoreTests::Calls().push_back("System.FixedStep"); }
        void Input() override { CoreTests::Calls().push_back("System.Input"); }
        void Render() override { CoreTests::Calls().push_back("System.Render"); }
        void EndFrame() override { CoreTests::Calls().push_back("System.EndFrame"); }
    } probe;
    struct Routine : CoreTests::FrameRecorder {
        void Start() override
        {
            // Overriding Start hides the base version, so it is called explicitly to keep its own
            // recording.
            CoreTests::FrameRecorder::Start();
            StartCoroutine(Loop());
        }
        Coroutine Loop()
        {
            while (true) {
                // Waiting comes first, so the frame that starts the coroutine records nothing and
                // each later frame records once.
                co_await NextFrame();
                CoreTests::Record(this, "Routine");
            }
        }
    };
    runtime().AddSystem(&probe);
    Make<Routine>("A");
    // This frame runs Start and brings the coroutine to its first wait. The next one is then a
    // typical frame to compare.
    Step();
    Take();
    Step();
    // Systems take their fixed step after the components do. The coroutine resumes between Update
    // and LateUpdate.
    EXPECT_THAT(Take(), ElementsAre("FixedUpdate:A", "System.FixedStep", "System.Input", "Update:A", "Routine:A",
                                    "LateUpdate:A", "System.Render", "System.EndFrame"));
    // The system lives on the stack of this test while the runtime belongs to the fixture, so it
    // has to be taken out before the test returns.
    runtime().RemoveSystem(&probe);
}

} // namespace

namespace {

/// The persistent single-instance pattern: the first copy keeps itself across loads, later
/// copies (from later loads of a scene that holds one) remove themselves in Awake.
class Keeper : public CoreTests::FrameRecorder {
public:
    // A low order runs first, so this Awake comes before that of Thing even though the scene
    // creates Thing earlier.
    static constexpr int32_t ExecutionOrder = -1000;
    // Static, so it outlasts any scene or runtime. OnDestroy has to clear it, or the next runtime
    // would find a pointer to a destroyed object.
    static inline Keeper* instance = nullptr;
    void Awake() override
    {
        CoreTests::FrameRecorder::Awake();
        // A later copy leaves before it can claim the instance or move itself to the persistent
        // scene.
        if (instance && instance != this) {
            Object::Destroy(gameObject());
            return;
        }
        instance = this;
        Object::DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override
    {
        CoreTests::FrameRecorder::OnDestroy();
        // Only the holder clears the pointer. Without the test, a copy removing itself would wipe
        // out the reference to the surviving instance.
        if (instance == this)
            instance = nullptr;
    }
};

TEST_F(RuntimeTest, PersistentSingleInstanceSurvivesReloadsAndLaterCopiesRemoveThemselves)
{
    scenes["Level"] = [] {
        Make<CoreTests::LifecycleRecorder>("Thing");
        Make<Keeper>("Keeper");
    };
    ASSERT_TRUE(runtime().LoadSceneNow("Level"));
    // LoadSceneNow swaps the scene within the call, so these entries are present without a step.
    EXPECT_THAT(Take(), ElementsAre("Awake:Keeper", "Awake:Thing", "OnEnable:Keeper", "OnEnable:Thing"));
    Keeper* first = Keeper::instance;
    Step();
    Take();

    SceneManager::LoadScene("Level");
    Step();
    // The first keeper runs its frame and is untouched by the load. The second Awake:Keeper is the
    // new copy, which marks itself for destruction and therefore gets no OnEnable.
    EXPECT_THAT(Take(), ElementsAre("FixedUpdate:Keeper", "Update:Keeper", "LateUpdate:Keeper", "OnDisable:Thing",
                                    "OnDestroy:Thing", "Awake:Keeper", "Awake:Thing", "OnEnable:Thing"));
    // The copy was created at the end of the previous frame, so its deferred destruction takes
    // effect at the end of this one.
    Step();
    // The copy never ran a frame and goes without OnDisable (it was never enabled).
    EXPECT_THAT(Take(), ElementsAre("Start:Thing", "FixedUpdate:Keeper", "Update:Keeper", "LateUpdate:Keeper",
                                    "OnDestroy:Keeper"));
    EXPECT_EQ(Keeper::instance, first);
    int keepers = 0;
    // The loaded scenes include the persistent one, so this counts the kept instance together with
    // any copy left in the active scene.
    for (Scene* scene : runtime().loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            keepers += root->name() == "Keeper";
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(first->gameObject()->scene(), &runtime().persistentScene());
    // Replacing the runtime destroys the persistent scene too, and OnDestroy then clears the
    // static pointer.
    RestartRuntime();
    EXPECT_EQ(Keeper::instance, nullptr);
}

} // namespace
