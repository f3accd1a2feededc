/*
 * Tests four components that turn a play count into a yes or no: a modulus form and a
 * minimum-number form, for games and for levels. The counts come from a running game manager in
 * the first two tests and from stored preferences in the last. A condition can be asked directly
 * through IsConditionMet or can act on a linked object by itself while it is being created.
 */
#include "Brantel/Preferences/PreferencesFactory.h"
#include "Brantel/Social/Components/EnableBasedUponPlayed.h"
#include "support/BrantelTest.h"

using Brantel::GameStructure::GameManager;
using Brantel::Preferences::PreferencesFactory;
using namespace Brantel::Social::Components;
using Engine::GameObject;

namespace {

class EnableBasedUponPlayedTest : public Testing::BrantelTest {
protected:
    template <class T>
    T* Make(int32_t setting)
    {
        // The setting is written after AddComponent, so this helper suits tests that call
        // IsConditionMet themselves. A check made during creation could miss the value.
        T* component = GameObject::Create("Condition")->AddComponent<T>();
        // The modulus forms are told apart by having a Modulus field; the branch not taken is
        // discarded at compile time, so T needs just one of the two fields.
        if constexpr (requires { component->Modulus; })
            component->Modulus = setting;
        else
            component->NumberOfLevels = setting;
        return component;
    }
};

TEST_F(EnableBasedUponPlayedTest, ModulusAndNumberOfGamesAndLevelsPlayed)
{
    GameManager* gm = StartGame();
    auto* gamesModulus = Make<EnableBasedUponModulusOfGamesPlayed>(3);
    auto* levelsModulus = Make<EnableBasedUponModulusOfLevelsPlayed>(3);
    auto* gamesNumber = Make<EnableBasedUponNumberOfGamesPlayed>(5);
    auto* levelsNumber = Make<EnableBasedUponNumberOfLevelsPlayed>(5);
    const struct {
        int32_t played;
        bool multipleOf3, atLeast5;
    } cases[] = {{0, true, false}, {1, false, false}, {3, true, false}, {4, false, false},
                 {5, false, true}, {6, true, true},   {9, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played);
        gm->SetTimesGamePlayed(c.played);
        // The other counter is kept 100 higher so that reading the wrong one shows up. With played
        // at 3 it holds 103, which is not a multiple of 3 and is at least 5, the reverse of both
        // expectations.
        gm->SetTimesLevelsPlayed(100 + c.played);
        EXPECT_EQ(gamesModulus->IsConditionMet(), c.multipleOf3);
        EXPECT_EQ(gamesNumber->IsConditionMet(), c.atLeast5);
        gm->SetTimesGamePlayed(100 + c.played);
        gm->SetTimesLevelsPlayed(c.played);
        EXPECT_EQ(levelsModulus->IsConditionMet(), c.multipleOf3);
        EXPECT_EQ(levelsNumber->IsConditionMet(), c.atLeast5);
    }
}

TEST_F(EnableBasedUponPlayedTest, TheThirdStartShowsTheObjectAndAZeroModulusIsReported)
{
    // Each start of the game manager counts one more game from the stored count.
    PreferencesFactory::SetInt("TimesGamePlayed", 2);
    StartGame();
    runtime().BeginBatch();
    GameObject* prompt = GameObject::Create("RatePrompt");
    // Built inside the batch so that Modulus and the target object are set before the creation
    // calls run.
    auto* condition = GameObject::Create("Condition")->AddComponent<EnableBasedUponModulusOfGamesPlayed>();
    condition->Modulus = 3;
    condition->ConditionMetGameObject = Engine::Ref<GameObject>(prompt);
    // Modulus is left unset here, which must yield false and an error, not a division by zero.
    auto* broken = GameObject::Create("Broken")->AddComponent<EnableBasedUponModulusOfLevelsPlayed>();
    runtime().EndBatch();
    EXPECT_TRUE(prompt->activeSelf()) << "third start";
    EXPECT_FALSE(broken->IsConditionMet());
    EXPECT_EQ(log().CountContaining(Engine::LogType::Error,
                                    "EnableBasedUponModulusOfLevelsPlayed: Modulus must be positive on Broken"),
              2)
        << log().Dump();
}

TEST_F(EnableBasedUponPlayedTest, WithoutAGameManagerTheStoredCountsAreRead)
{
    PreferencesFactory::SetInt("TimesGamePlayed", 7);
    PreferencesFactory::SetInt("TimesLevelsPlayed", 4);
    // The stored 7 is used as it is: it meets 7 but not 8, so no extra game is counted without a
    // manager.
    EXPECT_TRUE(Make<EnableBasedUponNumberOfGamesPlayed>(7)->IsConditionMet());
    EXPECT_FALSE(Make<EnableBasedUponNumberOfGamesPlayed>(8)->IsConditionMet());
    EXPECT_TRUE(Make<EnableBasedUponModulusOfLevelsPlayed>(2)->IsConditionMet());
    EXPECT_FALSE(Make<EnableBasedUponNumberOfLevelsPlayed>(5)->IsConditionMet());
}

} // namespace
