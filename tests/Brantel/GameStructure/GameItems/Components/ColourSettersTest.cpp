/*
 * Checks the components that turn game values into colours: a player's counter, read through a
 * gradient, colours an image, a sprite or a text, and a level's tagged colours fill a gradient
 * background's mesh. Both tests start a small game with two levels, attach setters through the
 * fixture's Add, then change the value and step the runtime before reading the colour again. The
 * type library is registered when the runtime is created, ahead of any game object.
 */
#include "Brantel/BrantelTypes.h"
#include "Brantel/Display/Components/GradientBackground.h"
#include "Brantel/GameStructure/GameItems/Components/SetColorFromCounter.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/Components/SetGradientBackgroundFromLevelVariable.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshFilter.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using Brantel::Display::Components::GradientBackground;
using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using Brantel::GameStructure::GameItems::ObjectModel::GameItem;
using Brantel::GameStructure::Levels::Components::SetGradientBackgroundFromLevelVariable;
using Brantel::GameStructure::Variables::ObjectModel::ColorVariable;
using namespace Brantel::GameStructure::GameItems::Components;
using Engine::Color;
using Engine::GameObject;

namespace {

class ColourSettersTest : public Testing::EngineTest {
public:
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    }

    GameManager* StartGame()
    {
        // The fields are assigned inside the batch, so the manager starts up with them already in
        // place; after EndBatch they would come too late for its setup.
        runtime().BeginBatch();
        GameManager* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->DisplayChangeCheckDelay = 0;
        gm->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
        gm->NumberOfAutoCreatedLevels = 2;
        runtime().EndBatch();
        return gm;
    }

    template <class T>
    T* Add(const std::function<void(T&)>& configure, const std::function<void(GameObject&)>& extra)
    {
        runtime().BeginBatch();
        GameObject* go = GameObject::Create("Setter");
        // Runs before the setter is added, so the image, text or camera it works on is already on
        // the object. The fields are filled in before the batch closes, and the Step afterwards
        // lets the setter act once, so callers can read colours straight away.
        extra(*go);
        T* component = go->AddComponent<T>();
        configure(*component);
        runtime().EndBatch();
        Step();
        return component;
    }

    static void SetColour(GameItem& item, const std::string& tag, Color value)
    {
        ColorVariable variable;
        variable.Tag = tag;
        variable.Value = value;
        // Appends without looking for the tag, so a second call with the same tag leaves two
        // entries.
        item.Variables.ColorVariables.push_back(variable);
    }

    /// Red at the counter's minimum, blue at its maximum.
    static Engine::Gradient RedToBlue() { return {{{Color::red(), 0}, {Color::blue(), 1}}, {}}; }
};

// Allows a small tolerance because these colours come out of an interpolation. Colours passed on
// unchanged are compared exactly in the other test.
void ExpectColorNear(Color actual, Color expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

} // namespace

TEST_F(ColourSettersTest, ColoursFollowTheCounterThroughTheGradient)
{
    GameManager* gm = StartGame();
    gm->Player()->SetHealth(0.25f);
    // A generic lambda, since the three setters are separate types that share these field names.
    auto configure = [](auto& s) {
        s.GameItemType = GameConfiguration::GameItemType::Player;
        s.Counter = "Health";
        s.Gradient = RedToBlue();
    };
    auto* image = Add<SetImageColorFromCounter>(configure, [](GameObject& go) { go.AddComponent<Engine::Image>(); })
                      ->gameObject()
                      ->GetComponent<Engine::Image>();
    auto* sprite = Add<SetSpriteRendererColorFromCounter>(
                       configure, [](GameObject& go) { go.AddComponent<Engine::SpriteRenderer>(); })
                       ->gameObject()
                       ->GetComponent<Engine::SpriteRenderer>();
    auto* text = Add<SetTextColorFromCounter>(configure, [](GameObject& go) { go.AddComponent<Engine::Text>(); })
                     ->gameObject()
                     ->GetComponent<Engine::Text>();
    // Health 0.25 lies a quarter of the way from red to blue: red is 1 - 0.25 = 0.75 and blue is
    // 0.25. The gradient has no alpha keys, which leaves alpha at 1.
    ExpectColorNear(image->color(), Color(0.75f, 0, 0.25f, 1));
    ExpectColorNear(sprite->color(), Color(0.75f, 0, 0.25f, 1));
    ExpectColorNear(text->color(), Color(0.75f, 0, 0.25f, 1));
    // Besides both ends of the range, this tries values outside it: 5 must end at blue and -1 at
    // red, with no colour beyond the gradient's keys.
    for (const auto& [health, expected] : std::vector<std::pair<float, Color>>{
             {0.0f, Color::red()}, {1.0f, Color::blue()}, {5.0f, Color::blue()}, {-1.0f, Color::red()}}) {
        SCOPED_TRACE(health);
        gm->Player()->SetHealth(health);
        Step();
        ExpectColorNear(image->color(), expected);
        ExpectColorNear(text->color(), expected);
    }
}

TEST_F(ColourSettersTest, GradientBackgroundFollowsTheSelectedLevelsColours)
{
    GameManager* gm = StartGame();
    SetColour(*gm->Levels()->GetItem(1), "Sky", Color(0.1f, 0.2f, 0.9f, 1));
    SetColour(*gm->Levels()->GetItem(1), "Ground", Color(0.9f, 0.9f, 0.8f, 1));
    SetColour(*gm->Levels()->GetItem(2), "Sky", Color(0.9f, 0.3f, 0.1f, 1));
    gm->Levels()->SetSelected(1);
    auto* setter = Add<SetGradientBackgroundFromLevelVariable>(
        [](auto& s) {
            s.TagTopColor = "Sky";
            s.TagBottomColor = "Ground";
        },
        [](GameObject& go) {
            go.AddComponent<Engine::Camera>();
            go.AddComponent<GradientBackground>();
        });
    auto* background = setter->gameObject()->GetComponent<GradientBackground>();
    // Looks the mesh up anew on each call, so the checks after the selection change do not compare
    // an old copy.
    auto colours = [&] {
        return background->GradientPlanes().at(0)->GetComponent<Engine::MeshFilter>()->sharedMesh()->colors;
    };
    // Vertex 0 carries the top colour and vertex 3 the bottom one.
    EXPECT_EQ(colours()[0], Color(0.1f, 0.2f, 0.9f, 1));
    EXPECT_EQ(colours()[3], Color(0.9f, 0.9f, 0.8f, 1));

    gm->Levels()->SetSelected(2); // level 2 has no ground colour: that edge stays
    Step();
    EXPECT_EQ(background->TopColor, Color(0.9f, 0.3f, 0.1f, 1));
    EXPECT_EQ(colours()[0], Color(0.9f, 0.3f, 0.1f, 1));
    EXPECT_EQ(colours()[3], Color(0.9f, 0.9f, 0.8f, 1));
    // The change of level recolours the existing plane; a second one would mean that planes pile
    // up with each change.
    EXPECT_EQ(background->GradientPlanes().size(), 1u);
}
