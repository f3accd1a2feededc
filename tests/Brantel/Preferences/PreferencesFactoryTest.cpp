/*
 * Checks the static preferences facade, which passes its calls to a single IPreferences instance,
 * by default a PlayerPrefsHandler on top of the engine's PlayerPrefs. The tests write through the
 * facade, sometimes read PlayerPrefs directly to see what was really stored, and restart the
 * runtime to tell committed values from pending ones. Flags are built on top of the int calls,
 * with CheckAndSetFlag adding a commit. The last test puts a mock behind the facade to see the
 * exact arguments and the order of calls.
 */
#include "Brantel/Preferences/PreferencesFactory.h"

#include "Brantel/Preferences/PlayerPrefsIntegration/PlayerPrefsHandler.h"
#include "Engine/Preferences/PlayerPrefs.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

using Brantel::Preferences::IPreferences;
using Brantel::Preferences::PreferencesFactory;
using Brantel::Preferences::PlayerPrefsIntegration::PlayerPrefsHandler;
using Engine::Color;
using Engine::PlayerPrefs;
using Engine::Vector2;
using Engine::Vector3;
using ::testing::Return;

namespace {

// Adds nothing to the engine fixture. The tests use RestartRuntime to drop whatever has not been
// saved and to start again with a new handler.
class PreferencesFactoryTest : public Testing::EngineTest {};

TEST_F(PreferencesFactoryTest, TheInstanceIsAPlainHandlerCreatedOnceWithItsSettingsOff)
{
    IPreferences& instance = PreferencesFactory::Instance();
    // Compares addresses, so a second call has to return the same object and not merely an equal
    // one.
    EXPECT_EQ(&instance, &PreferencesFactory::Instance());
    EXPECT_NE(dynamic_cast<PlayerPrefsHandler*>(&instance), nullptr);
    EXPECT_FALSE(PreferencesFactory::SupportsSecurePrefs());
    EXPECT_FALSE(PreferencesFactory::UseSecurePrefs());
    EXPECT_FALSE(PreferencesFactory::AutoConvertUnsecurePrefs());
}

TEST_F(PreferencesFactoryTest, SecureSettingsAreKeptButChangeNothing)
{
    PreferencesFactory::SetUseSecurePrefs(true);
    PreferencesFactory::SetAutoConvertUnsecurePrefs(true);
    PreferencesFactory::SetPassPhrase("secret");
    EXPECT_TRUE(PreferencesFactory::UseSecurePrefs());
    EXPECT_TRUE(PreferencesFactory::AutoConvertUnsecurePrefs());
    // The switch was turned on above, yet support is still reported as false. UseSecurePrefs tells
    // what was asked for, SupportsSecurePrefs what the handler can do.
    EXPECT_FALSE(PreferencesFactory::SupportsSecurePrefs());

    // The last argument is the secure choice for this one call. Here it is true and for "b" it is
    // false, and both values can be read as plain ints in PlayerPrefs.
    PreferencesFactory::SetInt("a", 5, true);
    PreferencesFactory::SetInt("b", 5, false);
    PreferencesFactory::SetString("c", "plain");
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5) << "stored as the same plain value";
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("c"), "plain");
    // Each key is read with the opposite choice to the one it was written with and still gives 5,
    // so the choice does not select a separate store.
    EXPECT_EQ(PreferencesFactory::GetInt("a", 0, false), 5);
    EXPECT_EQ(PreferencesFactory::GetInt("b", 0, true), 5);

    RestartRuntime();
    EXPECT_FALSE(PreferencesFactory::UseSecurePrefs()) << "a new runtime starts from a fresh handler";
    EXPECT_FALSE(PreferencesFactory::AutoConvertUnsecurePrefs());
}

TEST_F(PreferencesFactoryTest, PlainValuesGoToTheStoreAndAreCommittedOnlyBySave)
{
    // A missing key gives the zero or empty value of its type unless the caller passes a default,
    // as the 9 below shows.
    EXPECT_EQ(PreferencesFactory::GetInt("missing"), 0);
    EXPECT_EQ(PreferencesFactory::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PreferencesFactory::GetString("missing"), "");
    EXPECT_EQ(PreferencesFactory::GetInt("missing", 9), 9);

    PreferencesFactory::SetInt("i", 3);
    PreferencesFactory::SetFloat("f", 2.5f);
    PreferencesFactory::SetString("s", "text");
    // No Save has run, so the restart discards the three values.
    RestartRuntime();
    EXPECT_FALSE(PreferencesFactory::HasKey("i"));

    // The same values are set again because the restart dropped them. The only difference this
    // time is the Save before the next restart.
    PreferencesFactory::SetInt("i", 3);
    PreferencesFactory::SetFloat("f", 2.5f);
    PreferencesFactory::SetString("s", "text");
    PreferencesFactory::Save();
    RestartRuntime();
    EXPECT_EQ(PreferencesFactory::GetInt("i"), 3);
    EXPECT_EQ(PreferencesFactory::GetFloat("f"), 2.5f);
    EXPECT_EQ(PreferencesFactory::GetString("s"), "text");

    PreferencesFactory::DeleteKey("i");
    EXPECT_FALSE(PreferencesFactory::HasKey("i"));
    PreferencesFactory::DeleteAll();
    EXPECT_FALSE(PreferencesFactory::HasKey("s"));
    // Saved before the restart, so the last check looks at the committed store. The earlier Save
    // had put "f" there, and it must not come back.
    PreferencesFactory::Save();
    RestartRuntime();
    EXPECT_FALSE(PreferencesFactory::HasKey("f"));
}

TEST_F(PreferencesFactoryTest, BoolVectorAndColourValuesAreNotKept)
{
    PreferencesFactory::SetBool("b", true);
    PreferencesFactory::SetVector2("v2", Vector2(1, 2));
    PreferencesFactory::SetVector3("v3", Vector3(1, 2, 3));
    PreferencesFactory::SetColor("c", Color(1, 0, 0, 1));
    PreferencesFactory::Save();
    // The setters above accept their values without complaint, and Save has run, but no key exists
    // afterwards.
    for (const char* key : {"b", "v2", "v3", "c"})
        EXPECT_FALSE(PreferencesFactory::HasKey(key)) << key;

    // The same key gives false and then true, so the result is just the default that the caller
    // passed.
    EXPECT_FALSE(PreferencesFactory::GetBool("b", false));
    EXPECT_TRUE(PreferencesFactory::GetBool("b", true));
    // Without a default these reads give nullopt, so a caller can tell that there is no value.
    // GetBool returns a plain bool and cannot show this.
    EXPECT_EQ(PreferencesFactory::GetVector2("v2"), std::nullopt);
    EXPECT_EQ(PreferencesFactory::GetVector3("v3"), std::nullopt);
    EXPECT_EQ(PreferencesFactory::GetColor("c"), std::nullopt);
    EXPECT_EQ(PreferencesFactory::GetVector2("v2", Vector2(5, 6)), Vector2(5, 6));
    EXPECT_EQ(PreferencesFactory::GetVector3("v3", Vector3(5, 6, 7)), Vector3(5, 6, 7));
    EXPECT_EQ(PreferencesFactory::GetColor("c", Color::green()), Color::green());

    // A bool read never looks at the store, even when an int sits under the key.
    PreferencesFactory::SetInt("b", 1);
    // If the stored 1 were read, this would be true. The result is the default of false.
    EXPECT_FALSE(PreferencesFactory::GetBool("b", false));
}

TEST_F(PreferencesFactoryTest, FlagsAreIntsThatAreExactlyOne)
{
    EXPECT_FALSE(PreferencesFactory::IsFlagSet("flag"));
    PreferencesFactory::SetFlag("flag");
    EXPECT_TRUE(PreferencesFactory::IsFlagSet("flag"));
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
    PreferencesFactory::ClearFlag("flag");
    EXPECT_FALSE(PreferencesFactory::IsFlagSet("flag"));
    // Clearing removes the key instead of writing 0, so HasKey turns false as well.
    EXPECT_FALSE(PreferencesFactory::HasKey("flag"));

    // Pairs each key with the expected answer. Neither 2 nor -1 counts as set, so a flag is not
    // merely any value other than zero.
    const std::pair<const char*, bool> stored[] = {{"two", false}, {"minusOne", false}, {"one", true}, {"zero", false}};
    PreferencesFactory::SetInt("two", 2);
    PreferencesFactory::SetInt("minusOne", -1);
    PreferencesFactory::SetInt("one", 1);
    PreferencesFactory::SetInt("zero", 0);
    for (const auto& [key, set] : stored)
        EXPECT_EQ(PreferencesFactory::IsFlagSet(key), set) << key;
    // The flag is read as an int, so neither a float of 1.0 nor the text "1" under the key counts
    // as set.
    PreferencesFactory::SetFloat("float", 1.0f);
    PreferencesFactory::SetString("text", "1");
    EXPECT_FALSE(PreferencesFactory::IsFlagSet("float"));
    EXPECT_FALSE(PreferencesFactory::IsFlagSet("text"));
}

TEST_F(PreferencesFactoryTest, CheckAndSetFlagReportsTheFirstTimeOnceAndCommitsIt)
{
    // Left without a Save on purpose of the check below: it survives the restart only because
    // CheckAndSetFlag commits the whole store and not just its own key.
    PreferencesFactory::SetInt("pending", 7);
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("first"));
    // The first call found the flag unset, set it and returned true. This one finds it set and
    // returns false, so a caller can use the result to do something once.
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("first"));
    RestartRuntime();
    EXPECT_TRUE(PreferencesFactory::IsFlagSet("first")) << "setting the flag commits the store";
    EXPECT_EQ(PreferencesFactory::GetInt("pending"), 7) << "with everything else pending";
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("first"));

    PreferencesFactory::SetInt("two", 2);
    // A stored 2 is not exactly 1, so the flag counts as unset. The call returns true and replaces
    // the 2 with 1.
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("two"));
    EXPECT_EQ(PreferencesFactory::GetInt("two"), 1);
}

TEST_F(PreferencesFactoryTest, CheckAndSetFlagAfterAnotherWaitsForIt)
{
    // B holds a value but not the 1 that marks a set flag, so A may not be set yet.
    PreferencesFactory::SetInt("B", 2);
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("A", "B"));
    EXPECT_FALSE(PreferencesFactory::HasKey("A"));
    EXPECT_EQ(PreferencesFactory::GetInt("B"), 2) << "nothing is changed";
    RestartRuntime();
    // The unsaved 2 is lost in the restart, which shows that the refused call did not run Save.
    EXPECT_FALSE(PreferencesFactory::HasKey("B")) << "nothing is committed";

    // Now the flag that A waits for is set, so the same call succeeds once and afterwards returns
    // false, with or without naming B.
    PreferencesFactory::SetFlag("B");
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("A", "B"));
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("A", "B"));
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("A"));
    RestartRuntime();
    EXPECT_TRUE(PreferencesFactory::IsFlagSet("A"));
    EXPECT_TRUE(PreferencesFactory::IsFlagSet("B"));
}

// Stands in for a real handler. The std::optional<bool> that ends many signatures is the secure
// choice with three states: absent, true and false.
class MockPreferences : public IPreferences {
public:
    MOCK_METHOD(bool, SupportsSecurePrefs, (), (const, override));
    MOCK_METHOD(bool, UseSecurePrefs, (), (const, override));
    MOCK_METHOD(void, SetUseSecurePrefs, (bool), (override));
    MOCK_METHOD(bool, AutoConvertUnsecurePrefs, (), (const, override));
    MOCK_METHOD(void, SetAutoConvertUnsecurePrefs, (bool), (override));
    MOCK_METHOD(void, SetPassPhrase, (const std::string&), (override));
    MOCK_METHOD(void, DeleteAll, (), (override));
    MOCK_METHOD(void, DeleteKey, (const std::string&, std::optional<bool>), (override));
    MOCK_METHOD(float, GetFloat, (const std::string&, float, std::optional<bool>), (override));
    MOCK_METHOD(int32_t, GetInt, (const std::string&, int32_t, std::optional<bool>), (override));
    MOCK_METHOD(std::string, GetString, (const std::string&, const std::string&, std::optional<bool>), (override));
    MOCK_METHOD(bool, GetBool, (const std::string&, bool, std::optional<bool>), (override));
    MOCK_METHOD(std::optional<Vector2>, GetVector2, (const std::string&, std::optional<Vector2>, std::optional<bool>),
                (override));
    MOCK_METHOD(std::optional<Vector3>, GetVector3, (const std::string&, std::optional<Vector3>, std::optional<bool>),
                (override));
    MOCK_METHOD(std::optional<Color>, GetColor, (const std::string&, std::optional<Color>, std::optional<bool>),
                (override));
    MOCK_METHOD(bool, HasKey, (const std::string&, std::optional<bool>), (override));
    MOCK_METHOD(void, Save, (), (override));
    MOCK_METHOD(void, SetFloat, (const std::string&, float, std::optional<bool>), (override));
    MOCK_METHOD(void, SetInt, (const std::string&, int32_t, std::optional<bool>), (override));
    MOCK_METHOD(void, SetString, (const std::string&, const std::string&, std::optional<bool>), (override));
    MOCK_METHOD(void, SetBool, (const std::string&, bool, std::optional<bool>), (override));
    MOCK_METHOD(void, SetVector2, (const std::string&, Vector2, std::optional<bool>), (override));
    MOCK_METHOD(void, SetVector3, (const std::string&, Vector3, std::optional<bool>), (override));
    MOCK_METHOD(void, SetColor, (const std::string&, Color, std::optional<bool>), (override));
};

// Another implementation behind the facade sees every argument unchanged, the secure-storage
// choice absent unless the caller gave one, and flag operations built on GetInt/SetInt/Save.
TEST_F(PreferencesFactoryTest, TheFacadeForwardsArgumentsUnchanged)
{
    // A StrictMock fails the test on any call that has no expectation, so extra calls made by the
    // facade are caught as well as wrong arguments.
    auto owned = std::make_unique<::testing::StrictMock<MockPreferences>>();
    // Taken before the move, because owned is null once SetInstance has received it. The reference
    // is good for as long as the factory keeps this instance.
    auto& mock = *owned;
    PreferencesFactory::SetInstance(std::move(owned));
    // An empty optional, which is not equal to one that holds false. A facade that turned a
    // missing choice into false would not match these expectations.
    const std::optional<bool> absent;

    EXPECT_CALL(mock, DeleteKey("k", absent));
    EXPECT_CALL(mock, HasKey("k", absent)).WillOnce(Return(true));
    // The caller below passes only the key. The 0 is the facade's own default and has to reach the
    // implementation.
    EXPECT_CALL(mock, GetInt("k", 0, absent)).WillOnce(Return(4));
    EXPECT_CALL(mock, GetString("k", "", absent)).WillOnce(Return("x"));
    // The default colour is itself an empty optional, so here both trailing arguments are absent.
    EXPECT_CALL(mock, GetColor("k", std::optional<Color>(), absent)).WillOnce(Return(std::nullopt));
    EXPECT_CALL(mock, SetFloat("k", 1.5f, std::optional<bool>(true)));
    // An explicit false must arrive as a held value and not be treated as if no choice had been
    // given.
    EXPECT_CALL(mock, GetBool("k", true, std::optional<bool>(false))).WillOnce(Return(true));
    PreferencesFactory::DeleteKey("k");
    EXPECT_TRUE(PreferencesFactory::HasKey("k"));
    EXPECT_EQ(PreferencesFactory::GetInt("k"), 4);
    EXPECT_EQ(PreferencesFactory::GetString("k"), "x");
    EXPECT_EQ(PreferencesFactory::GetColor("k"), std::nullopt);
    PreferencesFactory::SetFloat("k", 1.5f, true);
    EXPECT_TRUE(PreferencesFactory::GetBool("k", true, false));

    {
        ::testing::InSequence order;
        // These four calls must come in this order: the flag to wait for is read and is 1, the
        // flag itself is read and is 0, then it is written as 1, then the store is saved. Saving
        // before the write would leave the new flag uncommitted. The expectations above lie
        // outside the sequence.
        EXPECT_CALL(mock, GetInt("after", 0, absent)).WillOnce(Return(1));
        EXPECT_CALL(mock, GetInt("flag", 0, absent)).WillOnce(Return(0));
        EXPECT_CALL(mock, SetInt("flag", 1, absent));
        EXPECT_CALL(mock, Save());
    }
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("flag", "after"));
}

} // namespace
