/*
 * Checks how stars are awarded from score and coins, and how a row of icons shows them. The
 * fixture starts a game with automatically created levels, adds a level manager and keeps the
 * selected level, which the tests then share with the component they add. A test changes that
 * level, steps a frame and reads the result. Won stars are a bit set in which star n is bit n-1,
 * so 3 means stars 1 and 2, and 15 means stars 1 to 4.
 */
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/Components/StarIcons.h"
#include "Brantel/GameStructure/Levels/Components/StarsWonHandlers.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/GameObject.h"
#include "support/BrantelTest.h"

#include <functional>
#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Levels::LevelManager;
using Brantel::GameStructure::Levels::Components::CreateStarIcons;
using Brantel::GameStructure::Levels::Components::EnableBasedUponNumberOfStarsWon;
using Brantel::GameStructure::Levels::Components::StarsWonHandlerCoins;
using Brantel::GameStructure::Levels::Components::StarsWonHandlerScore;
using Brantel::GameStructure::Levels::ObjectModel::Level;
using Engine::GameObject;

namespace {

// Level 1 of three is played, under a level manager.
class StarComponentsTest : public Testing::BrantelTest {
protected:
    StarComponentsTest() : BrantelTest({Testing::FixturePath("items/menu"), Brantel::FrameworkResourcesRoot()}) {}

    void SetUp() override
    {
        BrantelTest::SetUp();
        StartGame([](GameManager& gm) {
            gm.DisplayChangeCheckDelay = 0;
            gm.LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
            gm.NumberOfAutoCreatedLevels = 3;
        });
        runtime().BeginBatch();
        GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        runtime().EndBatch();
        level = GameManager::Instance()->Levels()->Selected();
    }

    // Creates T inside a batch so that configure can set its fields before the creation calls run
    // at EndBatch. The frame stepped afterwards lets the component do its first work before the
    // test goes on.
    template <class T>
    T* Add(const std::function<void(T&)>& configure = {})
    {
        runtime().BeginBatch();
        T* component = GameObject::Create(typeid(T).name())->AddComponent<T>();
        // The default is an empty std::function, which would throw if called.
        if (configure)
            configure(*component);
        runtime().EndBatch();
        Step();
        return component;
    }

    Level* level = nullptr;
};

// Looks at direct children only and takes the first with that name. A missing part also reads as
// false.
bool Active(const GameObject* icon, const char* part)
{
    for (const auto& child : icon->children())
        if (child->name() == part)
            return child->activeSelf();
    return false;
}

} // namespace

TEST_F(StarComponentsTest, ScoresAwardStarsThatAreNeverTakenBack)
{
    Add<StarsWonHandlerScore>();
    struct Change {
        int32_t score;
        int32_t starsWon;
    };
    // The order matters: 25 wins stars 1 and 2, the drop to 5 must leave them, and 40 adds stars 3
    // and 4.
    for (const Change s : {Change{25, 3}, Change{5, 3}, Change{40, 15}}) {
        level->SetScore(s.score);
        Step();
        EXPECT_EQ(level->StarsWon(), s.starsWon) << s.score;
    }
}

TEST_F(StarComponentsTest, CoinTargetsMayComeFromTheLevel)
{
    level->Star1Target = 100;
    level->Star2Target = 200;
    level->Star3Target = 300;
    level->Star4Target = 400;
    Add<StarsWonHandlerCoins>([](StarsWonHandlerCoins& h) { h.TargetsFromLevelConfig = true; });
    // 250 passes the targets 100 and 200 but not 300, giving 0b11. 400 then equals the last
    // target, which is enough to win star 4.
    level->SetCoins(250);
    Step();
    EXPECT_EQ(level->StarsWon(), 3);
    level->SetCoins(400);
    Step();
    EXPECT_EQ(level->StarsWon(), 15);
}

TEST_F(StarComponentsTest, OneIconPerStarEachFollowingItsOwnStar)
{
    level->StarTotalCount = 3;
    level->SetStarsWon(4); // star 3 won before the icons exist
    auto* row = Add<CreateStarIcons>(
        [](CreateStarIcons& c) { c.Prefab = Engine::Resources::Load<GameObject>("Icons/StarIcon"); });
    Step();
    const auto& icons = row->gameObject()->children();
    ASSERT_EQ(icons.size(), 3u) << log().Dump();
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i]->GetComponent<EnableBasedUponNumberOfStarsWon>()->Star, static_cast<int32_t>(i + 1));
        // Index 2 is the icon of star 3, the one bit set in 4.
        EXPECT_EQ(Active(icons[i].get(), "Won"), i == 2) << i;
        EXPECT_EQ(Active(icons[i].get(), "NotWon"), i != 2) << i;
    }
    // Keeps star 3 and adds star 2: 4 | 2 is 6.
    level->SetStarsWon(level->StarsWon() | 2);
    Step();
    EXPECT_TRUE(Active(icons[1].get(), "Won"));
    EXPECT_FALSE(Active(icons[1].get(), "NotWon"));
    EXPECT_FALSE(Active(icons[0].get(), "Won"));

    auto* fixed = Add<CreateStarIcons>([](CreateStarIcons& c) {
        c.Prefab = Engine::Resources::Load<GameObject>("Icons/StarIcon");
        // Now the component's own Stars decides, so four icons appear although the level has three
        // stars.
        c.UseLevelStarCount = false;
        c.Stars = 4;
    });
    EXPECT_EQ(fixed->gameObject()->children().size(), 4u);
}
