/*
 * Checks sets of tagged variables of seven types: how they load from and save to the preferences
 * store under a prefix, and how they are looked up by tag. Make and OneOfEach build the sets. Load
 * has to come first, as it fills each Value from the store or the default; a test then changes
 * values, calls UpdatePlayerPrefs, and reads the store or a fresh set. Further tests replace the
 * store with a recorder to see the exact calls, and load a set from an asset file.
 */
#include "Brantel/GameStructure/Variables/ObjectModel/Variables.h"

#include "Brantel/Preferences/PlayerPrefsIntegration/PlayerPrefsHandler.h"
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

using Brantel::GameStructure::Variables::ObjectModel::BoolVariable;
using Brantel::GameStructure::Variables::ObjectModel::ColorVariable;
using Brantel::GameStructure::Variables::ObjectModel::FloatVariable;
using Brantel::GameStructure::Variables::ObjectModel::IntVariable;
using Brantel::GameStructure::Variables::ObjectModel::StringVariable;
using Brantel::GameStructure::Variables::ObjectModel::Variables;
using Brantel::GameStructure::Variables::ObjectModel::Vector2Variable;
using Brantel::GameStructure::Variables::ObjectModel::Vector3Variable;
using Brantel::Preferences::PreferencesFactory;
using Brantel::Preferences::PlayerPrefsIntegration::PlayerPrefsHandler;

namespace {

// Value is left alone here; Load fills it later. The parameter type comes from V, so a braced {1,
// 2} builds a vector and "a" builds a string.
template <class V>
V Make(std::string tag, typename V::ValueType defaultValue, bool persist)
{
    V variable;
    variable.Tag = std::move(tag);
    variable.DefaultValue = defaultValue;
    variable.PersistChanges = persist;
    return variable;
}

// One persisted variable of each type, all under one tag (types sharing a tag share its store
// key) or each under its own.
Variables OneOfEach(bool sharedTag)
{
    // With a shared tag the seven variables differ only by type, which suits lookup and call-order
    // tests. With separate tags they do not overwrite one another in the store.
    auto tag = [sharedTag](const char* own) { return std::string(sharedTag ? "T" : own); };
    Variables v;
    v.BoolVariables.push_back(Make<BoolVariable>(tag("Bool"), true, true));
    v.IntVariables.push_back(Make<IntVariable>(tag("Int"), 1, true));
    v.FloatVariables.push_back(Make<FloatVariable>(tag("Float"), 1.5f, true));
    v.StringVariables.push_back(Make<StringVariable>(tag("String"), "a", true));
    v.Vector2Variables.push_back(Make<Vector2Variable>(tag("Vector2"), {1, 2}, true));
    v.Vector3Variables.push_back(Make<Vector3Variable>(tag("Vector3"), {1, 2, 3}, true));
    v.ColorVariables.push_back(Make<ColorVariable>(tag("Color"), Engine::Color::red(), true));
    return v;
}

class VariablesTest : public Testing::EngineTest {
protected:
    // Save comes first, so the values are there to be read once the runtime has been rebuilt.
    void SaveAndRestart()
    {
        PreferencesFactory::Save();
        RestartRuntime();
    }
};

TEST_F(VariablesTest, StoredTypesSurviveARestartWhileTheOthersStartFromTheirDefaults)
{
    Variables saved = OneOfEach(false);
    saved.Load("P0.L3.");
    // Every new value differs from its default in OneOfEach, so after the restart a default and a
    // stored value cannot be confused.
    saved.BoolVariables[0].Value = false;
    saved.IntVariables[0].Value = 5;
    saved.FloatVariables[0].Value = 0.25f;
    saved.StringVariables[0].Value = "changed";
    saved.Vector2Variables[0].Value = {7, 8};
    saved.Vector3Variables[0].Value = {7, 8, 9};
    saved.ColorVariables[0].Value = Engine::Color::blue();
    saved.UpdatePlayerPrefs("P0.L3.");
    SaveAndRestart();

    // A new set knows nothing of the old one, so anything other than a default must have come from
    // the store. Int, float and string return as 5, 0.25 and "changed", while the bool saved as
    // false comes back as its default true, and vectors and colour also fall back.
    Variables loaded = OneOfEach(false);
    loaded.Load("P0.L3.");
    EXPECT_EQ(loaded.IntVariables[0].Value, 5);
    EXPECT_FLOAT_EQ(loaded.FloatVariables[0].Value, 0.25f);
    EXPECT_EQ(loaded.StringVariables[0].Value, "changed");
    EXPECT_TRUE(loaded.BoolVariables[0].Value) << "bools are not kept by the store";
    EXPECT_EQ(loaded.Vector2Variables[0].Value, Engine::Vector2(1, 2));
    EXPECT_EQ(loaded.Vector3Variables[0].Value, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(loaded.ColorVariables[0].Value, Engine::Color::red());
    EXPECT_EQ(PreferencesFactory::GetInt("P0.L3.Int", -1), 5) << "prefix and tag with no separator";
}

TEST_F(VariablesTest, EachPlayersLevelHasItsOwnKey)
{
    Variables player0;
    player0.IntVariables.push_back(Make<IntVariable>("Keys", 0, true));
    // The copy has its own list of variables, so setting 2 in one and 9 in the other does not
    // interfere. The prefix alone then keeps their keys apart.
    Variables player1 = player0;
    player0.Load("P0.L3.");
    player1.Load("P1.L3.");
    player0.IntVariables[0].Value = 2;
    player1.IntVariables[0].Value = 9;
    player0.UpdatePlayerPrefs("P0.L3.");
    player1.UpdatePlayerPrefs("P1.L3.");

    EXPECT_EQ(PreferencesFactory::GetInt("P0.L3.Keys"), 2);
    EXPECT_EQ(PreferencesFactory::GetInt("P1.L3.Keys"), 9);
}

TEST_F(VariablesTest, WithoutPersistenceTheStoreIsNeitherReadNorWritten)
{
    // The stored 77 differs from the default 3, so a read would show in the first checks. Later
    // the value 4 differs from 77, so a write would show as well.
    PreferencesFactory::SetInt("GV.Int", 77);
    PreferencesFactory::SetString("GV.Text", "stored");
    Variables v;
    v.IntVariables.push_back(Make<IntVariable>("Int", 3, false));
    v.StringVariables.push_back(Make<StringVariable>("Text", "plain", false));
    v.Load("GV.");
    EXPECT_EQ(v.IntVariables[0].Value, 3);
    EXPECT_EQ(v.StringVariables[0].Value, "plain");

    v.IntVariables[0].Value = 4;
    v.UpdatePlayerPrefs("GV.");
    EXPECT_EQ(PreferencesFactory::GetInt("GV.Int"), 77);
    EXPECT_EQ(PreferencesFactory::GetString("GV.Text"), "stored");
    EXPECT_FALSE(PreferencesFactory::HasKey("GV.Missing"));
}

TEST_F(VariablesTest, DuplicateTagsLookUpTheFirstAndTheLastOneSavedWins)
{
    Variables v;
    // Same tag and same prefix give one key for both variables. Saving goes in list order and
    // writes 1, then 20, so 20 remains, and loading again puts 20 into both.
    v.IntVariables.push_back(Make<IntVariable>("Same", 1, true));
    v.IntVariables.push_back(Make<IntVariable>("Same", 2, true));
    v.Load("");
    v.IntVariables[1].Value = 20;
    ASSERT_NE(v.GetInt("Same"), nullptr);
    // The lookup returns a pointer to the element inside the list, not to a copy, so a caller can
    // change the variable through it.
    EXPECT_EQ(v.GetInt("Same"), &v.IntVariables[0]);

    v.UpdatePlayerPrefs("");
    EXPECT_EQ(PreferencesFactory::GetInt("Same"), 20);
    v.Load("");
    EXPECT_EQ(v.IntVariables[0].Value, 20);
    EXPECT_EQ(v.IntVariables[1].Value, 20);
}

// A plain TEST without the fixture, because looking up a tag compares tags in memory and needs
// neither Load nor the store.
TEST(VariablesLookup, IsPerTypeExactAndAnswersNoneWhenMissing)
{
    Variables v = OneOfEach(true);
    // Added before any address is taken, since growing the list may move its elements and leave
    // earlier pointers dangling.
    v.IntVariables.push_back(Make<IntVariable>("Other", 0, false));
    EXPECT_EQ(v.GetBool("T"), &v.BoolVariables[0]);
    EXPECT_EQ(v.GetInt("T"), &v.IntVariables[0]);
    EXPECT_EQ(v.GetInt("Other"), &v.IntVariables[1]);
    EXPECT_EQ(v.GetFloat("T"), &v.FloatVariables[0]);
    EXPECT_EQ(v.GetString("T"), &v.StringVariables[0]);
    EXPECT_EQ(v.GetVector2("T"), &v.Vector2Variables[0]);
    EXPECT_EQ(v.GetVector3("T"), &v.Vector3Variables[0]);
    EXPECT_EQ(v.GetColor("T"), &v.ColorVariables[0]);

    EXPECT_EQ(v.GetBool("Other"), nullptr) << "an int tag does not answer a bool lookup";
    EXPECT_EQ(v.GetInt("t"), nullptr) << "tags are case-sensitive";
    EXPECT_EQ(v.GetInt("T "), nullptr);
    // An empty set answers null like any other miss, so callers have to check before they use the
    // result.
    EXPECT_EQ(Variables{}.GetColor("T"), nullptr);
    const Variables& constView = v;
    // The lookup on a const set finds the same element.
    EXPECT_EQ(constView.GetString("T"), &v.StringVariables[0]);
}

// Records every typed read and write with its secure-storage choice; vector and colour reads
// answer none, as an implementation without them may.
class RecordingPreferences : public PlayerPrefsHandler {
public:
    // The list belongs to the test, not to this object. It has to be set before the first typed
    // call, because Record writes through it.
    std::vector<std::string>* calls = nullptr;

    void Record(const char* op, const std::string& key, std::optional<bool> secure)
    {
        // The optional has three outcomes: true gives "secure", false gives "plain" and no value
        // gives "default". A bool read of GV.T with true is recorded as "GetBool GV.T secure".
        calls->push_back(std::string(op) + " " + key + (secure ? (*secure ? " secure" : " plain") : " default"));
    }
    // The comma operator records the call first and then returns the caller's default, without
    // asking the base class.
    bool GetBool(const std::string& k, bool d, std::optional<bool> s) override { return Record("GetBool", k, s), d; }
    float GetFloat(const std::string& k, float d, std::optional<bool> s) override
    {
        // Float, int and string reads are recorded and then passed to the base handler, so they
        // return what it holds.
        Record("GetFloat", k, s);
        return PlayerPrefsHandler::GetFloat(k, d, s);
    }
    int32_t GetInt(const std::string& k, int32_t d, std::optional<bool> s) override
    {
        Record("GetInt", k, s);
        return PlayerPrefsHandler::GetInt(k, d, s);
    }
    std::string GetString(const std::string& k, const std::string& d, std::optional<bool> s) override
    {
        Record("GetString", k, s);
        return PlayerPrefsHandler::GetString(k, d, s);
    }
    std::optional<Engine::Vector2> GetVector2(const std::string& k, std::optional<Engine::Vector2>,
                                              std::optional<bool> s) override
    {
        // The default passed in is ignored and no value is returned, so the loading code has to
        // supply its own fallback.
        return Record("GetVector2", k, s), std::nullopt;
    }
    std::optional<Engine::Vector3> GetVector3(const std::string& k, std::optional<Engine::Vector3>,
                                              std::optional<bool> s) override
    {
        return Record("GetVector3", k, s), std::nullopt;
    }
    std::optional<Engine::Color> GetColor(const std::string& k, std::optional<Engine::Color>,
                                          std::optional<bool> s) override
    {
        return Record("GetColor", k, s), std::nullopt;
    }
    // The setters record the call and store nothing, so a value written through this object cannot
    // be read back from it.
    void SetBool(const std::string& k, bool, std::optional<bool> s) override { Record("SetBool", k, s); }
    void SetFloat(const std::string& k, float, std::optional<bool> s) override { Record("SetFloat", k, s); }
    void SetInt(const std::string& k, int32_t, std::optional<bool> s) override { Record("SetInt", k, s); }
    void SetString(const std::string& k, const std::string&, std::optional<bool> s) override
    {
        Record("SetString", k, s);
    }
    void SetVector2(const std::string& k, Engine::Vector2, std::optional<bool> s) override
    {
        Record("SetVector2", k, s);
    }
    void SetVector3(const std::string& k, Engine::Vector3, std::optional<bool> s) override
    {
        Record("SetVector3", k, s);
    }
    void SetColor(const std::string& k, Engine::Color, std::optional<bool> s) override { Record("SetColor", k, s); }
};

TEST_F(VariablesTest, LoadAndSaveGoTypeByTypeWithTheGivenSecureChoice)
{
    std::vector<std::string> calls;
    auto preferences = std::make_unique<RecordingPreferences>();
    // Set while the test still holds the recorder, as ownership passes to the factory on the next
    // statement.
    preferences->calls = &calls;
    PreferencesFactory::SetInstance(std::move(preferences));

    Variables v = OneOfEach(true);
    v.Load("GV.", true);
    // The order is fixed by type and not by how the set was filled: OneOfEach adds the int before
    // the float, yet the float is read first. The shared tag gives seven calls on one key, told
    // apart by the operation name.
    EXPECT_EQ(calls, (std::vector<std::string>{"GetBool GV.T secure", "GetFloat GV.T secure", "GetInt GV.T secure",
                                               "GetString GV.T secure", "GetVector2 GV.T secure",
                                               "GetVector3 GV.T secure", "GetColor GV.T secure"}));
    // The variable's default was (1, 2), so the zero shows that a read without an answer does not
    // fall back to DefaultValue. The same goes for the 3D vector and the red colour.
    EXPECT_EQ(v.Vector2Variables[0].Value, Engine::Vector2(0, 0)) << "an absent vector reads as zero";
    EXPECT_EQ(v.Vector3Variables[0].Value, Engine::Vector3(0, 0, 0));
    EXPECT_EQ(v.ColorVariables[0].Value, Engine::Color::white()) << "an absent colour reads as opaque white";

    calls.clear();
    // No secure choice is passed here, so the recorder sees an empty optional and writes
    // "default". The save follows the same type order as the load.
    v.UpdatePlayerPrefs("P0.");
    EXPECT_EQ(calls, (std::vector<std::string>{"SetBool P0.T default", "SetFloat P0.T default", "SetInt P0.T default",
                                               "SetString P0.T default", "SetVector2 P0.T default",
                                               "SetVector3 P0.T default", "SetColor P0.T default"}));
}

// A designer asset that carries variables, as game items and the game manager do.
class VariablesHolder : public Engine::ScriptableObject {
public:
    // The type is written in full because the member has the same name; the short name would
    // change its meaning inside the class.
    Brantel::GameStructure::Variables::ObjectModel::Variables Variables;
};

TEST_F(VariablesTest, DesignerVariablesComeFromAFileAndLoadFromTheStore)
{
    // The type and its field have to be registered before the asset is loaded, so that the loader
    // can create the object and fill its variables from the file.
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Current();
    registry.Class<VariablesHolder, Engine::ScriptableObject>("Tests.VariablesHolder")
        .Field("Variables", &VariablesHolder::Variables);
    Engine::Resources::SetRoots({Testing::FixturePath("items")});
    auto* holder = Engine::Resources::Load<VariablesHolder>("LevelVariables");
    ASSERT_NE(holder, nullptr) << log().Dump();
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();

    Variables& v = holder->Variables;
    ASSERT_EQ(v.IntVariables.size(), 2u);
    EXPECT_EQ(v.IntVariables[0].Category, "Pickups");
    EXPECT_TRUE(v.IntVariables[0].Name.IsLocalised);
    EXPECT_EQ(v.IntVariables[0].Name.Data, "Variable.Keys");
    EXPECT_FALSE(v.IntVariables[1].PersistChanges);
    // Checked for null first, as the next line reads through the pointer.
    ASSERT_NE(v.GetVector2("Offset"), nullptr);
    EXPECT_EQ(v.GetVector2("Offset")->DefaultValue, Engine::Vector2(0.5f, -1.0f));
    ASSERT_NE(v.GetColor("Tint"), nullptr);
    EXPECT_EQ(v.GetColor("Tint")->DefaultValue, Engine::Color(1, 0.5f, 0, 1));

    // Both keys hold 7, but Attempts does not persist its changes, so Load leaves it at its
    // default 0 while Keys takes the 7. The remaining variables have nothing stored under this
    // prefix and show the defaults from the file.
    PreferencesFactory::SetInt("P0.L1.Keys", 7);
    PreferencesFactory::SetInt("P0.L1.Attempts", 7);
    v.Load("P0.L1.");
    EXPECT_TRUE(v.GetBool("DoorOpen")->Value);
    EXPECT_EQ(v.GetInt("Keys")->Value, 7);
    EXPECT_EQ(v.GetInt("Attempts")->Value, 0);
    EXPECT_FLOAT_EQ(v.GetFloat("Gravity")->Value, 9.5f);
    EXPECT_EQ(v.GetString("Hint")->Value, "Find the key");
    EXPECT_EQ(v.GetVector3("Spawn")->Value, Engine::Vector3(1, 2, 3));
}

} // namespace
