/*
 * Asks for scenes that are damaged or absent and checks that the current scene stays usable while
 * the problem is recorded. A folder of broken files is put ahead of the normal resource folders,
 * so a file written there hides the shipped scene of the same name. Each test starts from the
 * menu, requests the bad scene, runs frames, and then reads the last notice.
 */
#include "Brantel/Runner/SceneLoadNotice.h"
#include "Brantel/Runner/StateDump.h"
#include "Engine/Core/Runtime.h"

#include "AppTest.h"

using namespace Engine;
using Brantel::Runner::SceneLoadNotice;
using Brantel::Runner::StateDump;

namespace {

// Scenes that cannot be loaded, seen from the game: the scene showing stays and says why.
class SceneLoadNoticeTest : public AppTest {
protected:
    void OnRuntimeCreated() override
    {
        AppTest::OnRuntimeCreated();
        std::vector<std::string> roots = Resources::roots();
        // Goes in front so that a broken Car is found before the shipped one, while Menu still
        // comes from the folders behind it.
        roots.insert(roots.begin(), broken.path());
        Resources::SetRoots(roots);
        SceneLoadNotice::Install();
    }
    void Break(const std::string& scene, const std::string& text)
    {
        Testing::WriteFile(broken.path() + "/" + scene + ".scene.json", text);
    }
    Testing::TempDir broken;
};

TEST_F(SceneLoadNoticeTest, ABrokenSceneLeavesTheCurrentOneAndNamesTheFileAndPlace)
{
    struct Case {
        // Label for failure messages.
        const char* what;
        std::string text;
        // The start that the cause must have. The rest of the message is left open.
        std::string cause;
    };
    const std::vector<Case> cases = {
        {"cut off", "{\"objects\": [", "Car.scene.json: "},
        {"not a scene", "[1, 2]", "Car.scene.json"},
    };
    for (const Case& c : cases) {
        Break("Car", c.text);
        ASSERT_TRUE(runtime().LoadSceneNow("Menu")) << log().Dump();
        // In the second case this also shows that the notice left by the first has been removed.
        EXPECT_FALSE(SceneLoadNotice::last()) << "a scene that loads clears the notice";
        SceneManager::LoadScene("Car");
        // The request is not answered on the spot, so frames have to run before the scene and the
        // notice are checked.
        Step(2);
        EXPECT_EQ(runtime().activeScene().name(), "Menu") << c.what;
        ASSERT_TRUE(SceneLoadNotice::last()) << c.what;
        EXPECT_EQ(SceneLoadNotice::last()->scene, "Car");
        // Searching backwards from position 0 can match nowhere but at the start, so this tests
        // for a prefix.
        EXPECT_EQ(SceneLoadNotice::last()->cause.rfind(c.cause, 0), 0u)
            << c.what << ": " << SceneLoadNotice::last()->cause;
        EXPECT_EQ(log().Count(LogType::Error, SceneLoadNotice::last()->cause), 1) << "the same line is in the log";
        const nlohmann::json dump = StateDump::Capture();
        // The state dump carries its own wording, which names the scene without the file or the
        // technical cause.
        EXPECT_EQ(dump.at("sceneLoadProblem").at("notice"), "The Car scene could not be opened");
        EXPECT_TRUE(GameObject::Find("Canvas/CarButton")) << "the menu is still there to use";
    }
}

TEST_F(SceneLoadNoticeTest, AMissingSceneIsNamedAsMissing)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Menu"));
    SceneManager::LoadScene("Garage");
    Step(2);
    ASSERT_TRUE(SceneLoadNotice::last());
    EXPECT_EQ(SceneLoadNotice::last()->cause, "Scene 'Garage' is not in the resources folder");
}

} // namespace
