/*
 * Exercises action entries from construction to execution, using probe actions that record when
 * they ran and on what. A typical test puts entries in a list, initialises them with an owner,
 * executes the list, steps the clock and reads the probe's records. The owner matters twice: it
 * supplies the object an action targets as its own, and delayed executions depend on it. Owner and
 * invocation context are stored on the action instance, so a later call replaces what an earlier
 * one set. The remaining tests cover how entries build instances and how targets, game items and
 * counters are resolved.
 */
#include "GameLogicTest.h"

#include "Brantel/Debugging/MyDebug.h"
#include "Brantel/GameStructure/Levels/Components/LevelGameItemContext.h"

#include <memory>

using namespace LogicTests;
using Engine::GameObject;
using Engine::LogType;
using Mode = Brantel::GameStructure::GameItems::ObjectModel::GameItemContext::ContextModeType;
using ItemType = GameConfiguration::GameItemType;

namespace {

// The records live in the instance that an entry builds, so tests read them through the same list
// that was executed.
class GameActionTest : public GameLogicTest {
protected:
    // The embedded instance behind entry i, as its concrete probe type.
    template <class T>
    static T* Instance(std::vector<GameActionReference>& list, size_t i)
    {
        // Gives null both when the entry has no action and when the action is of another type, so
        // a wrong T looks the same as a missing action.
        return dynamic_cast<T*>(list[i].ScriptableObject());
    }
};

} // namespace

TEST_F(GameActionTest, DelayDefersOnlyItsOwnActionByGameTime)
{
    ListHolder* holder = AddHolder("Runner");
    holder->ActionReferences = {Embedded("RecordingAction", R"({"_delay": 2})"), Embedded("RecordingAction"),
                                Embedded("RecordingAction", R"({"_delay": 0.001})")};
    auto& list = holder->ActionReferences;
    GameActionHelper::InitialiseGameActions(list, holder);
    // Taken right before the request, because the delay is measured from the call to
    // ExecuteGameActions and not from initialisation.
    const float requested = Engine::Time::time();
    GameActionHelper::ExecuteGameActions(list, false);

    EXPECT_TRUE(Instance<RecordingAction>(list, 0)->executions.empty()) << "two seconds to go";
    EXPECT_EQ(Instance<RecordingAction>(list, 1)->executions.size(), 1u) << "no delay: done before returning";
    EXPECT_TRUE(Instance<RecordingAction>(list, 2)->executions.empty()) << "0.001 is not approximately 0";

    Step();
    EXPECT_EQ(Instance<RecordingAction>(list, 2)->executions.size(), 1u) << "the short wait ends next frame";
    // With the single step above this makes 99 steps of 0.02 s, one short of the two second delay.
    Step(98);
    EXPECT_TRUE(Instance<RecordingAction>(list, 0)->executions.empty()) << "1.98 s of game time passed";
    // Two steps bring the total to 101, or 2.02 s. The recorded time may thus be 2.00 or 2.02 s
    // after the request, which is why the tolerance is slightly more than one step.
    Step(2);
    ASSERT_EQ(Instance<RecordingAction>(list, 0)->executions.size(), 1u);
    EXPECT_NEAR(Instance<RecordingAction>(list, 0)->executions[0].time - requested, 2.0f, 0.021f);

    // The wait is game time: with the clock stopped, nothing more happens.
    GameActionHelper::ExecuteGameActions(list, false);
    Engine::Time::SetTimeScale(0);
    // At normal speed 200 steps would be 4 s, twice the delay, so a wait that counted frames or
    // real steps would have ended and raised the count to 2.
    Step(200);
    EXPECT_EQ(Instance<RecordingAction>(list, 0)->executions.size(), 1u);
}

TEST_F(GameActionTest, TwoRequestsWithinTheDelayBothReadTheLatestContext)
{
    ListHolder* holder = AddHolder("Runner");
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    holder->ActionReferences = {Embedded("RecordingAction", R"({"_delay": 1})")};
    auto& list = holder->ActionReferences;
    GameActionHelper::InitialiseGameActions(list, holder);

    auto context = std::make_shared<GameAction::GameActionInvocationContext>();
    context->OtherGameObject = first;
    // This request is still waiting when the next one is made. Its context is not captured with
    // the wait but set on the action, where the second request overwrites it.
    GameActionHelper::ExecuteGameActions(list, false, context);
    auto later = std::make_shared<GameAction::GameActionInvocationContext>();
    later->OtherGameObject = second;
    GameActionHelper::ExecuteGameActions(list, false, later);
    // 51 steps are 1.02 s, enough for both waits of 1 s to end. The two requests are not merged:
    // two executions are recorded, both with the second object.
    Step(51);

    const auto& executions = Instance<RecordingAction>(list, 0)->executions;
    ASSERT_EQ(executions.size(), 2u);
    EXPECT_EQ(executions[0].other, second);
    EXPECT_EQ(executions[1].other, second);
}

TEST_F(GameActionTest, DelayedExecutionNeedsAnOwnerAndDiesWithIt)
{
    // Never initialised: there is no wait, so it runs at once.
    std::vector<GameActionReference> uninitialised = {Embedded("RecordingAction", R"({"_delay": 1})")};
    // An owner-bound wait needs InitialiseGameActions first. Without it the one second delay is
    // ignored and the action has already run when this call returns.
    GameActionHelper::ExecuteGameActions(uninitialised, false);
    EXPECT_EQ(Instance<RecordingAction>(uninitialised, 0)->executions.size(), 1u);

    // Initialised without an owner: the delayed execution is not started.
    std::vector<GameActionReference> ownerless = {Embedded("RecordingAction", R"({"_delay": 1})")};
    GameActionHelper::InitialiseGameActions(ownerless, nullptr);
    GameActionHelper::ExecuteGameActions(ownerless, false);
    // 60 steps are 1.2 s, so an execution that had merely been postponed would have shown up by
    // now.
    Step(60);
    EXPECT_TRUE(Instance<RecordingAction>(ownerless, 0)->executions.empty());

    // The owner's object goes before the wait ends: the execution is lost, nothing dangles.
    ListHolder* holder = AddHolder("Runner");
    // The list is a local and not the holder's own, so the action outlives the destroyed object
    // and its records can still be read afterwards.
    std::vector<GameActionReference> owned = {Embedded("RecordingAction", R"({"_delay": 1})")};
    GameActionHelper::InitialiseGameActions(owned, holder);
    GameActionHelper::ExecuteGameActions(owned, false);
    // Destruction comes after the request and before the delay ends, so the wait is already
    // pending when its owner goes.
    Engine::Object::Destroy(holder->gameObject());
    Step(60);
    EXPECT_TRUE(Instance<RecordingAction>(owned, 0)->executions.empty());
}

TEST_F(GameActionTest, SharedAssetTakesTheLastInitialisingRunnerAsOwner)
{
    auto* shared = Engine::ScriptableObject::CreateInstance<TargetProbe>();
    ListHolder* first = AddHolder("FirstRunner");
    ListHolder* second = AddHolder("SecondRunner");
    // With the reference flag set, the entry yields the given asset itself instead of building an
    // instance. Copying this entry into both lists therefore shares one action.
    GameActionReference entry;
    entry.SetIsReference(true);
    entry.SetScriptableObjectReference(shared);
    first->ActionReferences = {entry};
    second->ActionReferences = {entry};

    GameActionHelper::InitialiseGameActions(first->ActionReferences, first);
    // The second initialisation replaces the owner stored on the shared asset, so running the
    // first list below also targets the second runner's object.
    GameActionHelper::InitialiseGameActions(second->ActionReferences, second);
    GameActionHelper::ExecuteGameActions(first->ActionReferences, false);
    GameActionHelper::ExecuteGameActions(second->ActionReferences, false);

    EXPECT_EQ(shared->targets, (std::vector<GameObject*>{second->gameObject(), second->gameObject()}));
    EXPECT_EQ(first->ActionReferences[0].ScriptableObject(), shared) << "one object, not a copy per list";
}

TEST_F(GameActionTest, EntriesWithoutAnActionAreSkippedSilently)
{
    ListHolder* holder = AddHolder("Runner");
    GameActionReference nothing;
    nothing.SetIsReference(true);
    // Entry 0 is a reference with no asset, entry 2 names a class that yields no action, and entry
    // 3 names a condition where an action is wanted. The valid entry comes last to show that the
    // ones before it do not stop the run.
    holder->ActionReferences = {nothing, Embedded(""), Embedded("NoSuchAction"),
                                Embedded("Brantel.GameStructure.Game.GameConditions.GameConditionPlayerCoins"),
                                Embedded("RecordingAction")};
    auto& list = holder->ActionReferences;
    GameActionHelper::InitialiseGameActions(list, holder);
    GameActionHelper::ExecuteGameActions(list, false);

    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(list[i].ScriptableObject(), nullptr) << "entry " << i;
    ASSERT_NE(Instance<RecordingAction>(list, 4), nullptr);
    EXPECT_EQ(Instance<RecordingAction>(list, 4)->executions.size(), 1u);
    // Entries built in code stay quiet about a bad class, whereas the scene loader reports such
    // entries as errors.
    EXPECT_EQ(log().Count(LogType::Warning) + log().Count(LogType::Error), 0) << log().Dump();
}

TEST_F(GameActionTest, EmbeddedInstanceIsBuiltOnceAndCopiesBuildTheirOwn)
{
    GameActionReference entry = Embedded("RecordingAction", R"({"_delay": 3})");
    // The first request builds the instance from the class name and settings; later requests on
    // the same entry return the same pointer.
    GameAction* built = entry.ScriptableObject();
    ASSERT_NE(built, nullptr);
    EXPECT_FLOAT_EQ(built->Delay(), 3.0f);
    EXPECT_EQ(entry.ScriptableObject(), built);

    // The copy is made after the original has built its instance, which shows that the class and
    // settings are copied but the built instance is not shared.
    GameActionReference copy = entry;
    ASSERT_NE(copy.ScriptableObject(), nullptr);
    EXPECT_NE(copy.ScriptableObject(), built);
    EXPECT_FLOAT_EQ(copy.ScriptableObject()->Delay(), 3.0f);
}

TEST_F(GameActionTest, TargetsResolveByType)
{
    // The warning counts below, first 0 and then 1, are taken at this debug level.
    Brantel::Debugging::MyDebug::SetDebugLevel(Brantel::Debugging::MyDebug::DebugLevelType::Information);
    ListHolder* holder = AddHolder("Runner");
    GameObject* specified = GameObject::Create("Specified");
    GameObject* other = GameObject::Create("Other");
    auto* probe = Engine::ScriptableObject::CreateInstance<TargetProbe>();
    // The probe is not part of a list, so the owner and the context that the helpers would pass on
    // are set by hand. ThisGameObject reads the first, CollidingGameObject the second.
    probe->InitialiseInternal(holder);
    auto context = std::make_shared<GameAction::GameActionInvocationContext>();
    context->OtherGameObject = other;
    probe->SetInvocationContext(context);

    using Target = GameActionHelper::TargetType;
    EXPECT_EQ(GameActionHelper::ResolveTarget(Target::ThisGameObject, *probe, specified, true), holder->gameObject());
    EXPECT_EQ(GameActionHelper::ResolveTarget(Target::Specified, *probe, specified, true), specified);
    EXPECT_EQ(GameActionHelper::ResolveTarget(Target::CollidingGameObject, *probe, specified, true), other);
    EXPECT_EQ(GameActionHelper::ResolveTarget(Target::Specified, *probe, nullptr, true), nullptr);
    EXPECT_EQ(log().Count(LogType::Warning), 0) << "an unset Specified target is not warned about";

    // The value 7 matches none of the targets above. The result is null either way; the last
    // argument only decides whether a warning is logged, hence a count of 0 here and 1 after the
    // next call.
    EXPECT_EQ(GameActionHelper::ResolveTarget(static_cast<Target>(7), *probe, specified, false), nullptr);
    EXPECT_EQ(log().Count(LogType::Warning), 0);
    EXPECT_EQ(GameActionHelper::ResolveTarget(static_cast<Target>(7), *probe, specified, true), nullptr);
    EXPECT_EQ(log().Count(LogType::Warning, "No Target is specified for the action TargetProbe on Runner"), 1)
        << log().Dump();

    // Resolves the target object first and then looks for the component on it, so the holder is
    // found on its own object.
    EXPECT_EQ(GameActionHelper::ResolveTargetComponent<ListHolder>(Target::ThisGameObject, *probe, nullptr, true),
              holder);
    EXPECT_EQ(GameActionHelper::ResolveTargetComponent<ListHolder>(Target::CollidingGameObject, *probe, nullptr, true),
              nullptr)
        << "the other object has no such component";
}

TEST_F(GameActionTest, TargetReferencesAcceptExactlyOneSceneObject)
{
    ListHolder* holder = AddHolder("Runner");
    GameObject* target = GameObject::Create("Target");
    struct Case {
        std::vector<Engine::Ref<Engine::Object>> references;
        GameObject* expected;
    };
    const std::vector<Case> cases = {
        {{target}, target},
        {{holder}, nullptr}, // a component is not a scene object
        {{target, target}, nullptr}, // two elements: ignored
        {{}, nullptr},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each case gets a new entry, because an entry builds its instance once, from the
        // references it holds at that time.
        GameActionReference entry = Embedded("TargetProbe", R"({"_targetType": 1})", cases[i].references);
        auto* probe = dynamic_cast<TargetProbe*>(entry.ScriptableObject());
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->Target(), cases[i].expected) << "case " << i;
        // One slot is handed back however many references went in, even for the cases with none or
        // two.
        EXPECT_EQ(probe->GetReferencesForContainer()->size(), 1u);
    }
}

TEST_F(GameActionTest, ContextActionsFollowOrKeepTheirItemByMode)
{
    GameManager* gm = StartGame();
    ListHolder* holder = AddHolder("Runner");
    // Entry 0 has no context settings and follows the selected level. Entries 1 and 2 look up a
    // level by number, 2 and 9.
    holder->ActionReferences = {
        Embedded("ItemProbe", R"({"_gameItemType": 1})"),
        Embedded("ItemProbe", R"({"_gameItemType": 1, "_context": {"ContextMode": 1, "Number": 2}})"),
        Embedded("ItemProbe", R"({"_gameItemType": 1, "_context": {"ContextMode": 1, "Number": 9}})")};
    auto& list = holder->ActionReferences;
    GameActionHelper::InitialiseGameActions(list, holder);
    GameActionHelper::ExecuteGameActions(list, false);
    // Changing the selection between the two runs separates the modes: entry 0 records 1 and then
    // 4, while entry 1 stays on 2.
    gm->Levels()->SetSelected(4);
    // ByNumber keeps the item it found, even when that item's number is the one asked for later.
    Instance<ItemProbe>(list, 1)->Context().Number = 3;
    GameActionHelper::ExecuteGameActions(list, false);

    EXPECT_EQ(Instance<ItemProbe>(list, 0)->numbers, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(Instance<ItemProbe>(list, 1)->numbers, (std::vector<int32_t>{2, 2}));
    // A missing item is recorded as 0, and the action still executes both times.
    EXPECT_EQ(Instance<ItemProbe>(list, 2)->numbers, (std::vector<int32_t>{0, 0})) << "no level 9";
}

TEST_F(GameActionTest, ContextReferenceComesFromTheObjectReferences)
{
    StartGame();
    runtime().BeginBatch();
    auto* third =
        GameObject::Create("Third")->AddComponent<Brantel::GameStructure::Levels::Components::LevelGameItemContext>();
    // Mode and number are set before EndBatch closes the batch in which the component was added.
    third->Context.ContextMode = Mode::ByNumber;
    third->Context.Number = 3;
    runtime().EndBatch();

    // The settings carry only the mode; the component itself travels in the entry's object
    // references. It points to level 3, so the probe records 3 although no such number appears in
    // this JSON.
    GameActionReference entry =
        Embedded("ItemProbe", R"({"_gameItemType": 1, "_context": {"ContextMode": 3}})", {third});
    auto* probe = dynamic_cast<ItemProbe*>(entry.ScriptableObject());
    ASSERT_NE(probe, nullptr);
    probe->Execute(false);
    EXPECT_EQ(probe->numbers, (std::vector<int32_t>{3}));
    // The reference also comes back out of the instance, in the first slot.
    EXPECT_EQ((*probe->GetReferencesForContainer())[0].get(), third);
}

TEST_F(GameActionTest, CounterActionFindsItsCounterOnceAtInitialisation)
{
    GameManager* gm = StartGame();
    ListHolder* holder = AddHolder("Runner");
    holder->ActionReferences = {
        Embedded("AddToCounter", R"({"_gameItemType": 1, "_counter": "Score", "_intAmount": 5})"),
        Embedded("AddToCounter", R"({"_gameItemType": 1, "_counter": "NoSuchCounter", "_intAmount": 5})"),
        Embedded("AddToCounter",
                 R"({"_gameItemType": 1, "_context": {"ContextMode": 1, "Number": 99}, "_counter": "Score"})")};
    auto& list = holder->ActionReferences;
    // The counter is looked up here, while level 1 is selected, and the action keeps it from then
    // on.
    GameActionHelper::InitialiseGameActions(list, holder);
    auto* level1 = gm->Levels()->GetItem(1);
    auto* level2 = gm->Levels()->GetItem(2);

    GameActionHelper::ExecuteGameActions(list, false);
    // Were the counter looked up at each run, level 2 would get the second 5 points. Instead level
    // 1 gets both, 5 + 5 = 10.
    gm->Levels()->SetSelected(2);
    GameActionHelper::ExecuteGameActions(list, false);

    EXPECT_EQ(level1->Score(), 10) << "still the counter found at initialisation";
    EXPECT_EQ(level2->Score(), 0);
    EXPECT_NE(Instance<AddToCounter>(list, 0)->CounterReference(), nullptr);
    // An unknown counter name and a missing level 99 both leave the counter null, and executing
    // such an action leaves the scores alone.
    EXPECT_EQ(Instance<AddToCounter>(list, 1)->CounterReference(), nullptr);
    EXPECT_EQ(Instance<AddToCounter>(list, 2)->CounterReference(), nullptr);
}
