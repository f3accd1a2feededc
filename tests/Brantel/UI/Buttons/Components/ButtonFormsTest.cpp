/*
 * Tests the button components that quit, load a scene, open an address, swap dialogs, pause the
 * level or show the settings. The fixture builds a started level with a game manager, a level
 * manager, a dialog manager and the two framework windows. MakeButton then creates a button with
 * the component under test, and Click presses it. Results are read from the engine's shared state,
 * such as the opened addresses, the active scene and the time scale, so the order of clicks and
 * steps matters.
 */
#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickExit.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickLoadScene.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickLoadUrl.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickPauseLevel.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickShowSettings.h"
#include "Brantel/UI/Buttons/Components/OnButtonClickSwapDialogInstance.h"
#include "Brantel/UI/Dialogs/Components/PauseWindow.h"
#include "Brantel/UI/Dialogs/Components/Settings.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

#include "Brantel/UI/Dialogs/DialogsTestSupport.h"

#include <functional>
#include <string>

using Brantel::GameStructure::GameManager;
using Brantel::GameStructure::Levels::LevelManager;
using Brantel::UI::Dialogs::Components::PauseWindow;
using Brantel::UI::Dialogs::Components::Settings;
using Engine::GameObject;
using namespace Brantel::UI::Buttons::Components;

namespace {

using DialogsTesting::DialogInstance;
using DialogsTesting::DialogManager;

// A running level of the game "Toy" with the framework's pause and settings windows, and
// buttons made as a scene load makes them.
class ButtonFormsTest : public DialogsTesting::DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so the
        // tests may use the members without checking them.
        ASSERT_TRUE(runtime().LoadSceneNow("Toy-Level")) << log().Dump();
        runtime().BeginBatch();
        gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gameManager->DisplayChangeCheckDelay = 0;
        // This is the prefix that turns a scene named "Menu" into "Toy-Menu" when a button loads
        // it.
        gameManager->IdentifierBase = "Toy";
        gameManager->LevelSetupMode = GameManager::GameItemSetupMode::Automatic;
        gameManager->NumberOfAutoCreatedLevels = 2;
        levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        runtime().EndBatch();
        manager = MakeManager();
        // The level has to be running before the pause tests; the managers are therefore created
        // first.
        levelManager->StartLevel();
        // Load returns the shared prefab, so a copy is instantiated, and the component is taken
        // from that copy.
        pause =
            Engine::Instantiate(Engine::Resources::Load<GameObject>("Dialog/PauseWindow"))->GetComponent<PauseWindow>();
        settings =
            Engine::Instantiate(Engine::Resources::Load<GameObject>("Dialog/Settings"))->GetComponent<Settings>();
        ASSERT_TRUE(pause && settings) << log().Dump();
    }

    void TearDown() override
    {
        // The time scale is global and a paused level leaves it changed, so it is put back to 1
        // for the next test.
        Engine::Time::SetTimeScale(1);
        DialogsTest::TearDown();
    }

    /// A button object carrying T, `configure` run before its creation calls; stepped once so
    /// the click is bound.
    template <class T>
    T* MakeButton(const std::function<void(T&)>& configure = {})
    {
        // Creation calls wait until EndBatch, so the component first runs with the fields that
        // configure has set, as it would after a scene load.
        runtime().BeginBatch();
        GameObject* go = GameObject::Create("Button");
        go->AddComponent<Engine::Button>();
        T* component = go->AddComponent<T>();
        // An empty std::function must not be called; it stands for a component used with its
        // default fields.
        if (configure)
            configure(*component);
        runtime().EndBatch();
        Step();
        return component;
    }

    // Presses the button directly, without a pointer. The component must sit on an object that has
    // a Button, because the lookup is not checked.
    static void Click(Engine::MonoBehaviour* component) { component->GetComponent<Engine::Button>()->Press(); }

    GameManager* gameManager = nullptr;
    LevelManager* levelManager = nullptr;
    DialogManager* manager = nullptr;
    PauseWindow* pause = nullptr;
    Settings* settings = nullptr;
};

TEST_F(ButtonFormsTest, ExitQuitsAndLoadSceneLoadsTheGamesScene)
{
    auto* exit = MakeButton<OnButtonClickExit>();
    // Creating and binding the button must not request a quit; that takes a click.
    EXPECT_FALSE(Engine::Application::quitRequested());
    Click(exit);
    Step();
    // Quitting is recorded as a request and the runtime goes on, which lets the same test continue
    // with the scene button.
    EXPECT_TRUE(Engine::Application::quitRequested());

    auto* load = MakeButton<OnButtonClickLoadScene>([](auto& b) { b.SceneName = "Menu"; });
    Click(load);
    Step();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Toy-Menu") << "the game's identifier scene";
}

TEST_F(ButtonFormsTest, LoadUrlOpensTheAndroidAddressOnlyWhenItIsAWebOrMailAddress)
{
    const struct {
        const char* url;
        bool opened;
    } cases[] = {{"https://example.org/game", true},
                 {"mailto:support@example.org", true},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},
                 {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto* button = MakeButton<OnButtonClickLoadUrl>([&c](auto& b) {
            b.AndroidUrl = c.url;
            // The three addresses differ, so the comparison below shows which field was used. In
            // the rejected rows the count must stay the same, so a refused or empty Android
            // address does not fall back to one of the others.
            b.DesktopUrl = "https://example.org/desktop";
            b.IOsUrl = "https://example.org/ios";
        });
        const size_t before = Engine::Application::openedURLs().size();
        Click(button);
        ASSERT_EQ(Engine::Application::openedURLs().size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            EXPECT_EQ(Engine::Application::openedURLs().back(), c.url);
        }
    }
}

TEST_F(ButtonFormsTest, SwapDialogInstanceSwapsOnlyAShownSource)
{
    // Both dialogs come from the same template and start hidden, so the first click finds no shown
    // source and changes nothing.
    DialogInstance* source = manager->Create(std::string("OkOnly"));
    DialogInstance* target = manager->Create(std::string("OkOnly"));
    auto* swap = MakeButton<OnButtonClickSwapDialogInstance>([&](auto& b) {
        b.Source = Engine::Ref<DialogInstance>(source);
        b.Target = Engine::Ref<DialogInstance>(target);
    });
    Click(swap);
    EXPECT_FALSE(source->IsShown());
    EXPECT_FALSE(target->IsShown()) << "the source was not shown";

    source->Show();
    Click(swap);
    EXPECT_FALSE(source->IsShown());
    EXPECT_TRUE(target->IsShown());
    // Showing the source raised the count to 1; the swap takes one away and adds one, so it is
    // still 1.
    EXPECT_EQ(manager->Count(), 1);
}

TEST_F(ButtonFormsTest, PauseLevelPausesOnceWithItsTimeScaleAndShowSettingsOpensTheWindow)
{
    // Starting from 0.75 shows that the button's value replaces the time scale: a product of the
    // two would be 0.1875, not 0.25.
    Engine::Time::SetTimeScale(0.75f);
    auto* pauseButton = MakeButton<OnButtonClickPauseLevel>([](auto& b) { b.TimeScale = 0.25f; });
    Click(pauseButton);
    EXPECT_TRUE(levelManager->IsLevelPaused());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.25f);
    EXPECT_TRUE(pause->DialogInstance->IsShown());
    Click(pauseButton);
    EXPECT_TRUE(levelManager->IsLevelPaused());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.25f) << "a second click while paused does nothing";

    auto* settingsButton = MakeButton<OnButtonClickShowSettings>();
    // Checked before the click because the window exists from SetUp on and must stay hidden until
    // asked for.
    EXPECT_FALSE(settings->DialogInstance->IsShown());
    Click(settingsButton);
    EXPECT_TRUE(settings->DialogInstance->IsShown());
}

TEST_F(ButtonFormsTest, AButtonOutlivingItsComponentNoLongerCallsIt)
{
    auto* load = MakeButton<OnButtonClickLoadUrl>([](auto& b) { b.AndroidUrl = "https://example.org/"; });
    // Fetched before the component is destroyed, as load may not be used afterwards. The object
    // and its Button stay alive.
    Engine::Button* button = load->GetComponent<Engine::Button>();
    Engine::Object::DestroyImmediate(load);
    const size_t before = Engine::Application::openedURLs().size();
    // The destroyed component must have removed its listener; otherwise this press would call into
    // a dead object.
    button->Press();
    EXPECT_EQ(Engine::Application::openedURLs().size(), before);

    runtime().BeginBatch();
    GameObject::Create("NoButton")->AddComponent<OnButtonClickExit>();
    runtime().EndBatch();
    // The component looks for its button in the first frame, so the warning needs this step.
    Step();
    EXPECT_EQ(log().Count(Engine::LogType::Warning, "OnButtonClick: No button found on NoButton"), 1) << log().Dump();
}

} // namespace
