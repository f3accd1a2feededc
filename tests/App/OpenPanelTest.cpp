/*
 * Checks the small components behind the menu's buttons: one switches a panel, one opens an
 * address, one ends the run. Their methods are called directly, and the effect is read from the
 * panel's flags or from what Application recorded.
 */
#include "App/LaunchURL.h"
#include "App/Open_Panel.h"
#include "App/QuitApplication.h"

#include "AppTest.h"

using namespace Engine;

namespace {

class ButtonTargetsTest : public AppTest {};

// The panel's own flag decides what the next press does, not whether the panel can be seen. Under
// a hidden canvas the two differ, and a press that went by visibility would set an inactive
// panel's flag wrongly when it should clear it.
TEST_F(ButtonTargetsTest, OpenPanelSwitchesThePanelsOwnFlag)
{
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("About", canvas->transform());
    panel->SetActive(false);
    auto* opener = GameObject::Create("AboutButton")->AddComponent<Open_Panel>();
    opener->Panel = panel;

    opener->OpenPanel();
    EXPECT_TRUE(panel->activeSelf());
    opener->OpenPanel();
    EXPECT_FALSE(panel->activeSelf());

    // Under a hidden parent the panel's own flag still switches, and shows with the parent.
    canvas->SetActive(false);
    opener->OpenPanel();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(panel->activeInHierarchy());
    canvas->SetActive(true);
    EXPECT_TRUE(panel->activeInHierarchy());
}

TEST_F(ButtonTargetsTest, OpenPanelWithoutAPanelOrAfterItIsGoneDoesNothing)
{
    auto* opener = GameObject::Create("AboutButton")->AddComponent<Open_Panel>();
    opener->OpenPanel();
    GameObject* panel = GameObject::Create("About");
    opener->Panel = panel;
    // The opener still holds its reference to the destroyed panel, so the next press has to notice
    // that the object is gone.
    Object::DestroyImmediate(panel);
    opener->OpenPanel();
    EXPECT_EQ(log().Count(LogType::Error) + log().Count(LogType::Exception), 0) << log().Dump();
}

TEST_F(ButtonTargetsTest, LaunchURLOpensTheAddressAndQuitEndsTheRun)
{
    auto* link = GameObject::Create("MoreGames")->AddComponent<LaunchURL>();
    link->URL = "https://example.org/more-games";
    link->urlLinkOrWeb();
    EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{"https://example.org/more-games"});

    link->URL = "file:///etc/passwd"; // only web and mail addresses are handed on
    link->urlLinkOrWeb();
    // Still the one address from before, so the second call added nothing.
    EXPECT_EQ(Application::openedURLs().size(), 1u);

    GameObject::Create("Quit")->AddComponent<QuitApplication>()->quit();
    // Quitting is not carried out inside the call: the request shows after the next frame, so the
    // rest of the current frame still runs.
    EXPECT_FALSE(Application::quitRequested());
    Step();
    EXPECT_TRUE(Application::quitRequested());
}

} // namespace
