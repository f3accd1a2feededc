/*
 * Exercises components that copy a value from a game item into the scene, namely into a transform,
 * an image fill or a sprite, and one that writes a counter. The fixture starts a game with three
 * levels, and Add builds a configured component and steps one frame, so its start has run when Add
 * returns. Tests then change the selection or a counter and read the engine object again:
 * selection changes show at once, while counter changes are checked after a Step. The table-driven
 * tests destroy each setter at the end of its case, so it cannot act during the next one.
 */
#include "Brantel/BrantelTypes.h"
#include "Brantel/GameStructure/GameItems/Components/SetCounter.h"
#include "Brantel/GameStructure/GameItems/Components/SetImageFillFromCounter.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/Components/LevelSetters.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/Image.h"
#include "support/EngineTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Game::ObjectModel::GameConfiguration;
using Brantel::GameStructure::GameItems::Components::SetCounter;
using Brantel::GameStructure::GameItems::Components::SetImageFillFromCounter;
using Brantel::GameStructure::GameItems::ObjectModel::GameItem;
using Brantel::GameStructure::Variables::ObjectModel::Vector3Variable;
using namespace Brantel::GameStructure::Levels::Components;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// The members are public because the case lambdas call Add through a GameItemSettersTest
// reference. Protected access from the derived test class would not allow that.
class GameItemSettersTest : public Testing::EngineTest {
public:
    // This fixture derives from the plain engine test, so it registers the framework's types
    // itself.
    void OnRuntimeCreated() override
    {
        Engine::TypeRegistry::Current().RegisterLibrary("Brantel", &Brantel::RegisterBrantelTypes);
    }

    // The settings must be in place before EndBatch lets the manager's creation calls run, as
    // those use them to make the levels. With three levels a test can give data to 1 and 2 and
    // keep 3 as the one without.
    GameManager* StartGame()
    {
        runtime().BeginBatch();
        GameManager* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->DisplayChangeCheckDelay = 0;
        gm->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
        gm->NumberOfAutoCreatedLevels = 3;
        runtime().EndBatch();
        return gm;
    }

    // A component of type T on a new object (under `parent` when given), with `extra` added
    // before it and `configure` run before its creation calls.
    template <class T>
    T* Add(const std::function<void(T&)>& configure = {}, const std::function<void(GameObject&)>& extra = {},
           GameObject* parent = nullptr)
    {
        runtime().BeginBatch();
        GameObject* go = GameObject::Create("Setter");
        if (parent)
            go->transform()->SetParent(parent->transform(), false);
        // Runs before the setter is added, so that an Image or SpriteRenderer is already on the
        // object when the setter's creation calls run.
        if (extra)
            extra(*go);
        T* component = go->AddComponent<T>();
        if (configure)
            configure(*component);
        runtime().EndBatch();
        // Runs the setter's start, so callers can check its effect straight away.
        Step();
        return component;
    }

    // Appends straight to the item's list. A second call with the same tag adds a second entry and
    // does not replace the first, so call it once per item and tag.
    static void SetVector(GameItem& item, const std::string& tag, Vector3 value)
    {
        Vector3Variable variable;
        variable.Tag = tag;
        variable.Value = value;
        item.Variables.Vector3Variables.push_back(variable);
    }
};

// Compares each axis within 0.001, because values converted through a moved and scaled parent do
// not come back exact.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

} // namespace

// Each setter reads the selected level's "Spot" vector at start and again when the selection
// moves; the parent is offset by (10, 0, 0) and scaled by 2 so world and local differ.
TEST_F(GameItemSettersTest, TransformSettersFollowTheSelectedLevelsVariable)
{
    using PositionMode =
        Brantel::GameStructure::GameItems::Components::SetPositionFromGameItemVariable::PositionModeType;
    using RotationMode =
        Brantel::GameStructure::GameItems::Components::SetRotationFromGameItemVariable::RotationModeType;
    // One row of the table: how to add the setter and how to read its result back. The add
    // function returns the common Behaviour base so that setters of different types fit in one
    // list.
    struct Case {
        const char* name;
        std::function<Engine::Behaviour*(GameItemSettersTest&, GameObject*)> add;
        std::function<Vector3(Engine::Transform&)> read;
    };
    // The same vector serves as position, angles or scale, so all rows share one set of expected
    // values.
    const std::vector<Case> cases = {
        {"world position",
         [](GameItemSettersTest& t, GameObject* parent) {
             // PositionMode is left alone here, and the row reads the world position, so it also
             // fixes world as the default.
             return t.Add<SetPositionFromLevelVariable>([](auto& s) { s.Tag = "Spot"; }, {}, parent);
         },
         [](Engine::Transform& tr) { return tr.position(); }},
        {"local position",
         [](GameItemSettersTest& t, GameObject* parent) {
             return t.Add<SetPositionFromLevelVariable>(
                 [](auto& s) {
                     s.Tag = "Spot";
                     s.PositionMode = PositionMode::Local;
                 },
                 {}, parent);
         },
         [](Engine::Transform& tr) { return tr.localPosition(); }},
        {"local rotation",
         [](GameItemSettersTest& t, GameObject* parent) {
             return t.Add<SetRotationFromLevelVariable>(
                 [](auto& s) {
                     s.Tag = "Spot";
                     s.RotationMode = RotationMode::Local;
                 },
                 {}, parent);
         },
         [](Engine::Transform& tr) { return tr.localEulerAngles(); }},
        {"world rotation",
         [](GameItemSettersTest& t, GameObject* parent) {
             // As with position, the unset mode is expected to mean world rotation.
             return t.Add<SetRotationFromLevelVariable>([](auto& s) { s.Tag = "Spot"; }, {}, parent);
         },
         [](Engine::Transform& tr) { return tr.eulerAngles(); }},
        {"local scale",
         [](GameItemSettersTest& t, GameObject* parent) {
             // Read back as local scale, so the parent's factor of 2 does not enter into the
             // result.
             return t.Add<SetScaleFromLevelVariable>([](auto& s) { s.Tag = "Spot"; }, {}, parent);
         },
         [](Engine::Transform& tr) { return tr.localScale(); }},
    };
    GameManager* gm = StartGame();
    // Only levels 1 and 2 get the variable. Level 3 stays without it for the last check of each
    // case.
    SetVector(*gm->Levels()->GetItem(1), "Spot", {1, 20, 30});
    SetVector(*gm->Levels()->GetItem(2), "Spot", {4, 50, 60});
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ended on level 3, so the selection is put back before the new setter
        // starts.
        gm->Levels()->SetSelected(1);
        Engine::Behaviour* setter = c.add(*this, parent);
        Engine::Transform& transform = *setter->gameObject()->transform();
        ExpectNear(c.read(transform), {1, 20, 30});
        // No Step follows, so the setter has to update within the selection call.
        gm->Levels()->SetSelected(2);
        ExpectNear(c.read(transform), {4, 50, 60});
        gm->Levels()->SetSelected(3);
        // Adds to the case name in failure messages until the end of this pass, so a failure here
        // is told apart from the two checks above.
        SCOPED_TRACE("a level without the variable leaves it as it is");
        ExpectNear(c.read(transform), {4, 50, 60});
        // Removes the setter so that the next case's selection changes reach only its own.
        Engine::Object::DestroyImmediate(setter->gameObject());
    }
    // World and local really differ under this parent.
    Engine::Transform* probe = GameObject::Create("Probe")->transform();
    probe->SetParent(parent->transform(), false);
    // With the parent at x 10 and scale 2, a world x of 1 is a local x of (1 - 10) / 2 = -4.5. A
    // setter that mixed up the two spaces would therefore fail the position cases.
    probe->SetPosition({1, 20, 30});
    EXPECT_NE(probe->localPosition().x, 1.0f);
}

TEST_F(GameItemSettersTest, AFillBarFollowsItsCounterAndStaysWithinItsLimits)
{
    GameManager* gm = StartGame();
    // Set before the bar exists, so the first fill comes from the start run and not from a change
    // message.
    gm->Player()->SetHealth(0.25f);
    // The image begins at 0.9, a value that no check expects, so a fill of 0.25 can only have been
    // written by the setter.
    SetImageFillFromCounter* bar = Add<SetImageFillFromCounter>(
        [](SetImageFillFromCounter& s) {
            s.GameItemType = GameConfiguration::GameItemType::Player;
            s.Counter = "Health";
        },
        [](GameObject& go) { go.AddComponent<Engine::Image>()->SetFillAmount(0.9f); });
    Engine::Image* image = bar->gameObject()->GetComponent<Engine::Image>();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    // The last two pairs go past the limits: 3 must show as a full bar and -2 as an empty one.
    // Only the fill is checked, so the test does not say whether the counter or the bar applies
    // the limit.
    for (const auto& [health, fill] :
         std::vector<std::pair<float, float>>{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.6f, 0.6f}, {3.0f, 1.0f}, {-2.0f, 0.0f}}) {
        SCOPED_TRACE(health);
        gm->Player()->SetHealth(health);
        // The counter's change message arrives in the next frame.
        Step();
        EXPECT_FLOAT_EQ(image->fillAmount(), fill);
    }
}

TEST_F(GameItemSettersTest, SetCounterSetsItsCounterOnceAtStart)
{
    // Holds amounts for both counter types, of which a row uses one at most. With useDefault set,
    // the given amounts must be ignored. The expected value is a float for both types, so one
    // comparison serves.
    struct Case {
        const char* counter;
        bool useDefault;
        int32_t intAmount;
        float floatAmount;
        float expected;
    };
    const std::vector<Case> cases = {
        {"Coins", false, 5, 0, 5},
        {"Coins", true, 5, 0, 0},
        {"Health", false, 0, 0.5f, 0.5f},
        {"Health", true, 0, 0.5f, 1.0f},
    };
    GameManager* gm = StartGame();
    // Health is read as a float and other names as integers converted to float. The counter must
    // exist, as the pointer is used unchecked.
    auto amount = [gm](const std::string& name) {
        const auto* counter = gm->Player()->GetCounter(name);
        return name == "Health" ? counter->FloatAmount() : static_cast<float>(counter->IntAmount());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.counter) + (c.useDefault ? " default" : " given"));
        // 9 coins and 0.1 health match none of the expected results, so a setter that did nothing
        // would be noticed.
        gm->Player()->SetCoins(9);
        gm->Player()->SetHealth(0.1f);
        // Capturing the row by reference is enough, since Add calls this before it returns.
        SetCounter* setter = Add<SetCounter>([&c](SetCounter& s) {
            s.GameItemType = GameConfiguration::GameItemType::Player;
            s.Counter = c.counter;
            s.UseDefaultAmount = c.useDefault;
            s.IntAmount = c.intAmount;
            s.FloatAmount = c.floatAmount;
        });
        EXPECT_FLOAT_EQ(amount(c.counter), c.expected);
        // Puts the starting values back after the setter has done its work. One that wrote in
        // every frame would turn the 9 coins into 5 again during the two steps.
        gm->Player()->SetCoins(9);
        gm->Player()->SetHealth(0.1f);
        Step(2);
        // The name is a plain char pointer, so one side is made a std::string to compare the
        // characters and not the addresses.
        EXPECT_FLOAT_EQ(amount(c.counter), c.counter == std::string("Coins") ? 9.0f : 0.1f) << "only at start";
        Engine::Object::DestroyImmediate(setter->gameObject());
    }
}

TEST_F(GameItemSettersTest, SpriteSettersFallBackToTheItemsSprite)
{
    GameManager* gm = StartGame();
    // The test owns the texture and both sprites. The texture is declared first so that it
    // outlives the sprites made from it. Both sprites share it, so they are told apart by address
    // only.
    Engine::Texture2D texture(4, 4);
    std::unique_ptr<Engine::Sprite> levelOne = Engine::Sprite::Create(&texture);
    std::unique_ptr<Engine::Sprite> levelTwo = Engine::Sprite::Create(&texture);
    gm->Levels()->GetItem(1)->SetSprite(levelOne.get());
    gm->Levels()->GetItem(2)->SetSprite(levelTwo.get());

    // The name matches no sprite of the level, which forces the fallback to the level's own
    // sprite. The renderer below sets no name and must end up with the same one.
    SetImageToLevelSprite* image = Add<SetImageToLevelSprite>([](auto& s) { s.Name = "NoSuchSprite"; },
                                                              [](GameObject& go) { go.AddComponent<Engine::Image>(); });
    SetSpriteRendererToLevelSprite* renderer =
        Add<SetSpriteRendererToLevelSprite>({}, [](GameObject& go) { go.AddComponent<Engine::SpriteRenderer>(); });
    // Reads both components anew on each call, so one comparison covers the image and the renderer
    // together.
    auto shown = [&] {
        return std::make_pair(image->gameObject()->GetComponent<Engine::Image>()->sprite().get(),
                              renderer->gameObject()->GetComponent<Engine::SpriteRenderer>()->sprite());
    };
    EXPECT_EQ(shown(), std::make_pair(levelOne.get(), levelOne.get()));
    gm->Levels()->SetSelected(2);
    EXPECT_EQ(shown(), std::make_pair(levelTwo.get(), levelTwo.get()));
}
