/*
 * Checks the life of the singleton components: who gets the slot, which hooks run in which order,
 * and what outlasts a scene load or a runtime restart. Two small singletons, one plain and one
 * persistent, write their hook calls with a label into a shared list that the tests compare as a
 * whole. A duplicate must leave no trace in that list. Objects are made in batches or by a scene
 * loader written in code, so that labels are in place before the setup hook runs.
 */
#include "Brantel/GameObjects/Components/Singleton.h"
#include "Brantel/GameObjects/Components/SingletonPersistant.h"
#include "support/EngineTest.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using Brantel::GameObjects::Components::Singleton;
using Brantel::GameObjects::Components::SingletonPersistant;
using Engine::GameObject;
using Engine::Ref;

namespace {

// One list for the whole process, shared by both singleton types; it outlives each runtime, so the
// fixture empties it before every test.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// Each hook appends "<Hook>:<label>".
template <class Base>
class Recording : public Base {
public:
    std::string label;
    void GameSetup() override
    {
        // The base hook runs first, so an entry in the list means that the base's part is already
        // done.
        Base::GameSetup();
        Calls().push_back("GameSetup:" + label);
    }
    void SaveState() override
    {
        Base::SaveState();
        Calls().push_back("SaveState:" + label);
    }
    void GameDestroy() override
    {
        Base::GameDestroy();
        Calls().push_back("GameDestroy:" + label);
    }
};

// Each class passes itself to its base, which gives it a slot of its own: a Manager and a Keeper
// can be registered at the same time.
class Manager : public Recording<Singleton<Manager>> {};
class Keeper : public Recording<SingletonPersistant<Keeper>> {};
class Sidekick : public Engine::MonoBehaviour {};

class SingletonTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Calls().clear();
    }

    // Objects made in a batch get their creation calls together, as in a scene load.
    template <class T>
    T* Make(const std::string& label)
    {
        // Between BeginBatch and EndBatch creation calls are held back. Without this, GameSetup
        // would run inside AddComponent, before the label is set, and record an empty one.
        runtime().BeginBatch();
        GameObject* go = GameObject::Create(label);
        go->AddComponent<Sidekick>();
        T* t = go->AddComponent<T>();
        t->label = label;
        runtime().EndBatch();
        return t;
    }

    // Scenes made in code: each entry is a label of a Keeper object (or Manager with "m:").
    void UseScenes(std::map<std::string, std::vector<std::string>> scenes)
    {
        // The table is captured by value because the loader is called long after UseScenes has
        // returned.
        runtime().SetSceneLoader([this, scenes](const std::string& name, Engine::Scene&) {
            auto it = scenes.find(name);
            if (it == scenes.end())
                return false;
            for (const std::string& label : it->second) {
                GameObject* go = GameObject::Create(label);
                // True only when the label begins with "m:". The prefix stays in the label, so
                // hook entries read like "GameSetup:m:M1".
                if (label.rfind("m:", 0) == 0)
                    go->AddComponent<Manager>()->label = label;
                else
                    go->AddComponent<Keeper>()->label = label;
            }
            return true;
        });
    }
};

} // namespace

TEST_F(SingletonTest, FirstCopyRegistersAndLaterCopiesRemoveTheirWholeObject)
{
    EXPECT_FALSE(Manager::IsActive());
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager* first = Make<Manager>("A");
    Manager* second = Make<Manager>("B");
    // Taken before the step, since the duplicate's object is freed at the end of the frame.
    Ref<GameObject> secondObject(second->gameObject());
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(Manager::IsActive());
    EXPECT_EQ(second->TypeName(), "Manager");
    Step();
    EXPECT_FALSE(secondObject) << "the duplicate's object (with its other components) is gone";
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"GameSetup:A"}))
        << "the duplicate runs no hook, not even on destruction";
}

TEST_F(SingletonTest, TypeNameIsTheFullDottedName)
{
    // Keeper lives in an unnamed namespace, which leaves no part in the name; named namespaces are
    // joined with dots.
    EXPECT_EQ(Make<Keeper>("K")->TypeName(), "Keeper");
    EXPECT_EQ(Brantel::GameObjects::TypeNames::FullName(typeid(Engine::GameObject)), "Engine.GameObject");
}

TEST_F(SingletonTest, PauseResumeAndQuitSaveOnlyTheRegisteredInstance)
{
    Make<Manager>("A");
    Make<Manager>("B"); // not yet removed: still receives the application calls this frame
    Calls().clear();
    Engine::Application::RaisePause(true);
    Engine::Application::RaisePause(false);
    Engine::Application::RaiseQuit();
    // Pause, resume and quit each save once. B gets the same three calls but adds nothing, as it
    // does not hold the slot.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SaveState:A", "SaveState:A", "SaveState:A"}));
}

TEST_F(SingletonTest, DestroyingTheRegisteredInstanceSavesThenTearsDownAndEmptiesTheSlot)
{
    Manager* m = Make<Manager>("A");
    Calls().clear();
    Engine::Object::Destroy(m->gameObject());
    Step();
    // Saving comes first, while the state to be saved still exists.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SaveState:A", "GameDestroy:A"}));
    EXPECT_FALSE(Manager::IsActive());
    Manager* next = Make<Manager>("C");
    EXPECT_EQ(Manager::Instance(), next) << "a later copy registers afresh";
}

TEST_F(SingletonTest, PersistentCopySurvivesSceneLoadsAndTheNewSceneCopyVanishes)
{
    UseScenes({{"One", {"K1", "m:M1"}}, {"Two", {"K2", "m:M2"}}});
    ASSERT_TRUE(runtime().LoadSceneNow("One"));
    Keeper* keeper = Keeper::Instance();
    ASSERT_NE(keeper, nullptr);
    // Being moved to the persistent scene is what keeps it alive when the active scene is
    // replaced.
    EXPECT_EQ(keeper->gameObject()->scene(), &runtime().persistentScene());

    ASSERT_TRUE(Engine::SceneManager::LoadScene("Two"));
    // LoadScene only requests the change; the frames that follow carry it out and remove the
    // duplicate K2.
    Step(2);
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_EQ(runtime().activeScene().name(), "Two");
    EXPECT_EQ(GameObject::Find("K2"), nullptr) << "the new scene's copy removed itself";
    ASSERT_TRUE(Manager::IsActive());
    EXPECT_EQ(Manager::Instance()->label, "m:M2") << "a plain singleton dies with its scene";
    // M1 is torn down before M2 is set up. In the other order M2 would find the slot taken and
    // remove itself. K2 has no entry because duplicates run no hooks.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"GameSetup:K1", "GameSetup:m:M1", "SaveState:m:M1", "GameDestroy:m:M1",
                                                 "GameSetup:m:M2"}));
}

TEST_F(SingletonTest, EveryRuntimeStartsWithEmptySlots)
{
    Make<Keeper>("K");
    // Even a persistent instance ends with its runtime; a slot that kept the old pointer would
    // make K2 remove itself as a duplicate.
    RestartRuntime();
    EXPECT_FALSE(Keeper::IsActive());
    EXPECT_NE(Make<Keeper>("K2"), nullptr);
    EXPECT_EQ(Keeper::Instance()->label, "K2");
}
