/*
 * Loads two fixture scenes whose components hold lists of embedded actions and conditions, then
 * runs those lists through GameActionHelper and GameConditionHelper. Each test loads its scene
 * first, and the tests that run entries then fetch the holder from the active scene. One scene has
 * to load cleanly, run, and save back to the same text. The other contains faulty entries, whose
 * errors have to name the exact JSON path while the remaining entries keep working.
 */
#include "GameLogicTest.h"

#include "Engine/Assets/SceneWriter.h"

using namespace LogicTests;
using Engine::LogType;

namespace {

class EmbeddedEntriesTest : public GameLogicTest {
protected:
    // Asks only the root objects for the component. The first match in root order wins, and the
    // result is null when no root has one, so callers check it before use.
    ListHolder* FindHolder()
    {
        for (Engine::GameObject* root : runtime().activeScene().GetRootGameObjects())
            if (auto* holder = root->GetComponent<ListHolder>())
                return holder;
        return nullptr;
    }
};

} // namespace

TEST_F(EmbeddedEntriesTest, DesignerWrittenListsRunAndSaveBackUnchanged)
{
    // The game manager came with an earlier scene.
    GameManager* gm = StartGame();
    ASSERT_TRUE(runtime().LoadSceneNow("Lists")) << log().Dump();
    EXPECT_EQ(log().Count(LogType::Error) + log().Count(LogType::Warning), 0) << log().Dump();
    ListHolder* holder = FindHolder();
    ASSERT_NE(holder, nullptr);

    // These are references, not copies: a copied entry builds its own instance, so the state read
    // below has to come from the very list that ran.
    auto& actions = holder->ActionReferences;
    auto& conditions = holder->ConditionReferences;
    ASSERT_EQ(actions.size(), 4u);
    ASSERT_EQ(conditions.size(), 3u);
    GameActionHelper::InitialiseGameActions(actions, holder);
    GameConditionHelper::InitialiseGameConditions(conditions, holder);
    // The same list is false here and true at the end, once the actions have run, so both outcomes
    // are seen on one loaded set of conditions.
    EXPECT_FALSE(GameConditionHelper::AllConditionsMet(conditions));

    GameActionHelper::ExecuteGameActions(actions, false);
    EXPECT_EQ(gm->Player()->Coins(), 10);
    EXPECT_EQ(gm->Levels()->Selected()->Score(), 2) << "the shared asset";
    auto* item = dynamic_cast<ItemProbe*>(actions[2].ScriptableObject());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->numbers, (std::vector<int32_t>{3})) << "through the referenced context component";
    auto* target = dynamic_cast<TargetProbe*>(actions[1].ScriptableObject());
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->targets.empty()) << "half a second to go";
    // A step advances game time by 0.02 s, so 26 steps make 0.52 s, just past the half second.
    Step(26);
    ASSERT_EQ(target->targets.size(), 1u);
    ASSERT_NE(target->targets[0], nullptr);
    EXPECT_EQ(target->targets[0]->name(), "Door");
    EXPECT_TRUE(GameConditionHelper::AllConditionsMet(conditions));

    // The save happens after the lists have run, so neither the built instances nor their delays
    // may show up in the written text.
    EXPECT_EQ(Engine::SceneWriter::WriteScene(runtime().activeScene(), "Lists"),
              Testing::ReadFile(Testing::FixturePath("actions/Lists.scene.json")));
}

TEST_F(EmbeddedEntriesTest, BadEntriesAreReportedWithTheirPlaceAndTheRestWorks)
{
    // Loading succeeds in spite of the bad entries; they are reported in the log, not through the
    // return value.
    ASSERT_TRUE(runtime().LoadSceneNow("BadEntries"));
    const std::string at = "BadEntries.scene.json: /objects/0/components/0/fields/ActionReferences/";
    const char* expected[] = {
        "0/_className: unknown class 'GameActionThatDoesNotExist'",
        "1/_className: class 'GameConditionPlayerCoins' is not a game action",
        "2/_data/_delay: expected number, got string",
        "2/_data/_speed: unknown field '_speed'",
        "3/_objectReferences/0: LogicTests.ListHolder 'Runner' is of the wrong kind or in a place TargetProbe does not "
        "use",
        "5/_data: expected the text of a JSON object",
        "6/_scriptableObjectReference/asset: asset 'Actions/PlayerHasCoins'",
    };
    for (const char* message : expected)
        EXPECT_EQ(log().CountContaining(LogType::Error, at + message), 1) << message << "\n" << log().Dump();
    // Seven messages were each found once, so a total of seven rules out further errors, for
    // example about entries 4 and 7.
    EXPECT_EQ(log().Count(LogType::Error), 7) << log().Dump();

    ListHolder* holder = FindHolder();
    ASSERT_NE(holder, nullptr);
    auto& actions = holder->ActionReferences;
    ASSERT_EQ(actions.size(), 8u) << "bad entries stay in the list, and save back as written";
    GameActionHelper::InitialiseGameActions(actions, holder);
    // This run comes before the log is cleared and the next one after it, so only errors from
    // repeated execution would be counted. Entry 7 therefore records two executions.
    GameActionHelper::ExecuteGameActions(actions, false);
    log().Clear();
    GameActionHelper::ExecuteGameActions(actions, false);
    EXPECT_EQ(log().Count(LogType::Error), 0) << "reported once, at load";

    EXPECT_EQ(actions[0].ScriptableObject(), nullptr);
    EXPECT_EQ(actions[1].ScriptableObject(), nullptr);
    EXPECT_EQ(actions[6].ScriptableObject(), nullptr);
    // There is no null check here, so use it only for entries that still yield an action, such as
    // 2, 4 and 5; entries 0, 1 and 6 yield null.
    auto delayOf = [&](size_t i) { return actions[i].ScriptableObject()->Delay(); };
    EXPECT_FLOAT_EQ(delayOf(2), 0.0f) << "the bad value is skipped";
    EXPECT_FLOAT_EQ(delayOf(4), 0.5f) << "settings given as a string of JSON";
    EXPECT_FLOAT_EQ(delayOf(5), 0.0f);
    EXPECT_EQ(dynamic_cast<RecordingAction*>(actions[7].ScriptableObject())->executions.size(), 2u);
    // Entry 3 keeps its action although its object reference was refused; only the target stays
    // null.
    EXPECT_EQ(dynamic_cast<TargetProbe*>(actions[3].ScriptableObject())->Target(), nullptr);
}

TEST_F(EmbeddedEntriesTest, StringSettingsAreWrittenBackAsAnObject)
{
    ASSERT_TRUE(runtime().LoadSceneNow("BadEntries"));
    const Engine::Json saved = Engine::SceneWriter::SceneToJson(runtime().activeScene(), "BadEntries");
    const Engine::Json& entries = saved["objects"][0]["components"][0]["fields"]["ActionReferences"];
    // The scene file holds these settings as a string, yet the saved entry has a nested object
    // with the same 0.5 delay.
    EXPECT_EQ(entries[4], Engine::Json::parse(R"({"_className": "RecordingAction", "_data": {"_delay": 0.5}})"));
    // An entry without settings gains no empty _data when it is saved.
    EXPECT_EQ(entries[7], Engine::Json::parse(R"({"_className": "RecordingAction"})"));
}
