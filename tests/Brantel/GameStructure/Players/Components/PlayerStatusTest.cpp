/*
 * Checks the components that tie a player's lives and health to scene objects: setting starting
 * values, taking a life at zero health, filling and tinting a picture, building life icons and
 * flashing a target. The fixture starts a game for each test and keeps its player. Add puts a
 * configured component on a new object and runs a frame, after which the tests change the player
 * through its setters, step further frames where needed, and read back the player or the objects'
 * flags and colours.
 */
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Players/Components/LivesAndHealth.h"
#include "Brantel/GameStructure/Players/Components/LivesIcons.h"
#include "Brantel/GameStructure/Players/Components/ShowHealthImage.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "support/BrantelTest.h"

#include <functional>
#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Players::Components::CreateLivesIcons;
using Brantel::GameStructure::Players::Components::DecreaseLivesWhenHealthIsZero;
using Brantel::GameStructure::Players::Components::EnableBasedUponNumberOfLives;
using Brantel::GameStructure::Players::Components::OnLifeLostEnableGameobject;
using Brantel::GameStructure::Players::Components::SetHealth;
using Brantel::GameStructure::Players::Components::SetLives;
using Brantel::GameStructure::Players::Components::ShowHealthImage;
using Brantel::GameStructure::Players::ObjectModel::Player;
using Engine::Color;
using Engine::GameObject;

namespace {

class PlayerStatusTest : public Testing::BrantelTest {
protected:
    PlayerStatusTest() : BrantelTest({Testing::FixturePath("items/menu"), Brantel::FrameworkResourcesRoot()}) {}

    void SetUp() override
    {
        BrantelTest::SetUp();
        StartGame([](GameManager& gm) { gm.DisplayChangeCheckDelay = 0; });
        // Read after StartGame, because the manager instance and its player come from that call.
        player = GameManager::Instance()->Player();
    }

    /// A component of type T on a new object (with a picture when `withImage`), configured
    /// before its creation calls.
    template <class T>
    T* Add(const std::function<void(T&)>& configure = {}, bool withImage = false)
    {
        // Until EndBatch the component exists while its creation calls wait, so configure can
        // still set fields such as Prefab. The picture is added first, so it is already on the
        // object when the component starts. The closing Step runs one frame, which lets callers
        // check effects straight away.
        runtime().BeginBatch();
        GameObject* go = GameObject::Create("Status");
        if (withImage)
            go->AddComponent<Engine::Image>();
        T* component = go->AddComponent<T>();
        if (configure)
            configure(*component);
        runtime().EndBatch();
        Step();
        return component;
    }

    Player* player = nullptr;
};

// Looks at direct children and reads the child's own flag, not its parents'. A part that does not
// exist also gives false, so a true result proves both that the part is there and that it is on.
bool Active(const GameObject* icon, const char* part)
{
    for (const auto& child : icon->children())
        if (child->name() == part)
            return child->activeSelf();
    return false;
}

} // namespace

TEST_F(PlayerStatusTest, TheScenesStartingLivesAndHealth)
{
    // Starts from 1 so that the 3 read below can only come from the component.
    player->SetLives(1);
    Add<SetLives>();
    EXPECT_EQ(player->Lives(), 3) << "the configured default";
    Add<SetLives>([](SetLives& s) {
        s.UseGlobalLifeCount = false;
        s.Lives = 7;
    });
    EXPECT_EQ(player->Lives(), 7);
    Add<SetHealth>([](SetHealth& s) { s.Health = 0; });
    EXPECT_EQ(player->Health(), 0.0f);
}

TEST_F(PlayerStatusTest, AHealthOfZeroCostsALife)
{
    struct Case {
        int32_t lives;
        int32_t livesAfter;
        float healthAfter;
    };
    Add<DecreaseLivesWhenHealthIsZero>();
    // With 3 lives, zero health costs one life and refills health to 1. With 1 life, the count
    // falls to 0 and health stays at 0, as there is no life left to refill.
    for (const Case c : {Case{3, 2, 1.0f}, Case{1, 0, 0.0f}}) {
        player->SetLives(c.lives);
        player->SetHealth(1);
        Step();
        player->SetHealth(0);
        Step();
        EXPECT_EQ(player->Lives(), c.livesAfter) << c.lives;
        EXPECT_EQ(player->Health(), c.healthAfter) << c.lives;
    }
    player->SetLives(3);
    player->SetHealth(0.25f);
    Step();
    EXPECT_EQ(player->Lives(), 3) << "only zero costs a life";
}

TEST_F(PlayerStatusTest, TheHealthImageIsFilledAndTintedByHealth)
{
    struct Case {
        float health;
        Color expected;
    };
    player->SetHealth(0.5f);
    auto* bar = Add<ShowHealthImage>(
        [](ShowHealthImage& s) {
            s.HealthTintFull = Color(0, 1, 0, 1);
            s.HealthTintEmpty = Color(1, 0, 0, 1);
        },
        true);
    auto* image = bar->GetComponent<Engine::Image>();
    // The first frame shows the current health; half way from red to green in HSV is yellow.
    for (const Case c : {Case{0.5f, Color(1, 1, 0, 1)}, Case{1.0f, Color(0, 1, 0, 1)}, Case{0.0f, Color(1, 0, 0, 1)},
                         Case{0.25f, Color(1, 0.5f, 0, 1)}}) {
        // Health was 0.5 before the bar was created, so the first case checks the bar's first
        // frame without any change. For 0.25 the hue lies a quarter of the way from red (0
        // degrees) to green (120), at 30 degrees, which is (1, 0.5, 0).
        if (c.health != 0.5f) {
            player->SetHealth(c.health);
            Step();
        }
        SCOPED_TRACE(c.health);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.health);
        EXPECT_NEAR(image->color().r, c.expected.r, 1e-5f);
        EXPECT_NEAR(image->color().g, c.expected.g, 1e-5f);
        EXPECT_NEAR(image->color().b, c.expected.b, 1e-5f);
    }
}

TEST_F(PlayerStatusTest, LifeIconsFollowTheLives)
{
    player->SetLives(3);
    auto* row = Add<CreateLivesIcons>(
        [](CreateLivesIcons& c) { c.Prefab = Engine::Resources::Load<GameObject>("Icons/LifeIcon"); });
    // A reference to the live child list, so the checks after the lives change look at the same
    // icons.
    const auto& icons = row->gameObject()->children();
    ASSERT_EQ(icons.size(), 3u) << log().Dump();
    for (size_t i = 0; i < icons.size(); ++i) {
        // Icons are numbered from 1, and an icon shows its heart while the player has at least
        // that many lives. At 2 lives, icon 2 keeps its heart and icon 3 swaps to the empty one.
        EXPECT_EQ(icons[i]->GetComponent<EnableBasedUponNumberOfLives>()->Lives, static_cast<int32_t>(i + 1));
        EXPECT_TRUE(Active(icons[i].get(), "Heart"));
    }
    player->SetLives(2);
    Step();
    EXPECT_TRUE(Active(icons[1].get(), "Heart"));
    EXPECT_FALSE(Active(icons[2].get(), "Heart"));
    EXPECT_TRUE(Active(icons[2].get(), "EmptyHeart"));
}

TEST_F(PlayerStatusTest, ALifeChangeFlashesTheTarget)
{
    runtime().BeginBatch();
    GameObject* flash = GameObject::Create("Flash");
    flash->SetActive(false);
    GameObject* stays = GameObject::Create("Stays");
    stays->SetActive(false);
    runtime().EndBatch();
    Add<OnLifeLostEnableGameobject>([flash](OnLifeLostEnableGameobject& o) {
        o.Target = flash;
        o.DisableDelay = 0.5f;
    });
    Add<OnLifeLostEnableGameobject>([stays](OnLifeLostEnableGameobject& o) { o.Target = stays; });
    player->SetLives(player->Lives() + 1); // a gained life flashes too
    Step();
    EXPECT_TRUE(flash->activeSelf());
    EXPECT_TRUE(stays->activeSelf());
    // Forty more frames outlast the DisableDelay of 0.5 on the first target.
    Step(40);
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_TRUE(stays->activeSelf()) << "no delay: left shown";
}
