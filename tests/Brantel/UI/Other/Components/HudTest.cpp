/*
 * Loads the Hud scene, changes the player's counters and compares the texts, the health bar's fill
 * and the log with what should be on screen. The fixture registers the game's types and sets the
 * resource roots while the runtime is being created, ahead of the scene load that depends on them.
 * Counter changes are made between frames, and a Step lets the displays take them up; the level
 * info is also checked straight after a new selection, with no frame between. Shown reads a label
 * by the name of its object.
 */
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Brantel/Localisation/GlobalLocalisation.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Engine::GameObject;

namespace {

// The heads-up display of tests/fixtures/displays/Hud.scene.json: coins with the framework's
// default change effect, score and lives shown at once, health as a percentage and a bar, and the
// selected level's info.
class HudTest : public Testing::EngineTest {
protected:
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
        Engine::Resources::SetRoots(
            {Testing::FixturePath("displays"), std::string(COLOURTOY_SOURCE_DIR) + "/Brantel/Resources"});
    }

    // Gives a readable marker when the object or its text is absent, so a broken scene fails as a
    // mismatch that names the object and not as a null access.
    std::string Shown(const std::string& name)
    {
        GameObject* go = GameObject::Find(name);
        Engine::Text* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text() : "(missing " + name + ")";
    }
};

} // namespace

TEST_F(HudTest, CountersDriveTheDisplaysFrameByFrame)
{
    Brantel::Localisation::GlobalLocalisation::SetLanguage("English");
    ASSERT_TRUE(runtime().LoadSceneNow("Hud")) << log().Dump();
    Step();
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    auto* player = gm->Player();
    EXPECT_EQ(Shown("Coins"), "Coins: 0");
    EXPECT_EQ(Shown("Score"), "0");
    EXPECT_EQ(Shown("Health"), "Health 100%");
    Engine::Image* bar = GameObject::Find("HealthBar")->GetComponent<Engine::Image>();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    const std::string level1 = "Level 1: " + gm->Levels()->GetItem(1)->Name().value_or("");
    EXPECT_EQ(Shown("LevelInfo"), level1);

    // Coins rise twice while the effect plays: the number changes once, mid-effect, to the
    // newest value, and no second effect follows.
    player->AddCoins(5);
    player->SetScore(40);
    player->SetLives(2);
    player->SetHealth(0.5f);
    std::vector<std::string> coins;
    for (int frame = 1; frame <= 20; ++frame) {
        // Added before the step of frame 4, while the text still reads 0, so both rises fall into
        // one effect.
        if (frame == 4)
            player->AddCoins(3);
        Step();
        coins.push_back(Shown("Coins"));
        if (frame == 1) {
            EXPECT_EQ(Shown("Score"), "40") << "no animator: at once";
            EXPECT_EQ(Shown("Lives"), "2");
            EXPECT_EQ(Shown("Health"), "Health 50%");
            EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
        }
    }
    // Frames 1 to 8 still show 0; resize fills entries 9 to 20 with the one new text, 0 + 5 + 3 =
    // 8. Showing 5 in between, or changing a frame earlier or later, would break the comparison.
    std::vector<std::string> expected(8, "Coins: 0");
    expected.resize(20, "Coins: 8");
    EXPECT_EQ(coins, expected) << log().Dump();

    player->SetHealth(0.0f);
    Step();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f) << "an empty bar at the counter's minimum";
    player->SetHealth(5.0f);
    Step();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f) << "beyond the maximum the counter clamps and the bar is full";

    gm->Levels()->SetSelected(2);
    EXPECT_EQ(Shown("LevelInfo"), "Level 2: " + gm->Levels()->GetItem(2)->Name().value_or(""));
    EXPECT_EQ(log().Count(Engine::LogType::Error), 0) << log().Dump();
}
