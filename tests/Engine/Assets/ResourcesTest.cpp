/*
 * Checks how a resource path becomes an asset: which root wins, which file type answers a request,
 * what is shared between loads and which paths are refused. Each test loads through Resources or
 * SceneManager from the fixture folders, then judges the outcome by pointer identity, by content
 * and by counting entries in the captured log. The log gathers messages over a whole test, so it
 * is cleared where a count has to belong to one case.
 */
#include "AssetTest.h"

#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Scene.h"

#include <gtest/gtest.h>

namespace AssetTests {
namespace {

using namespace Engine;

class ResourcesTest : public AssetTest {};

TEST_F(ResourcesTest, RootsAreSearchedInOrderAndByType)
{
    TextAsset* notes = Resources::Load<TextAsset>("Data/Notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text(), "app notes\n"); // the app's root hides the framework's file
    EXPECT_EQ(notes->name(), "Notes");
    TextAsset* table = Resources::Load<TextAsset>("Data/Table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(), "a,b\r\n1,2\r\n"); // only in the framework's root; bytes kept

    // "Shared" is a text file in the app root and a configuration asset in the framework root.
    TextAsset* text = Resources::Load<TextAsset>("Shared");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "{\"text\": true}");
    // The same path as the load above gives a different object, because the requested type takes
    // part in the lookup and the text file in the earlier root does not hide the configuration
    // asset.
    Config* config = Resources::Load<Config>("Shared");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->_title, "shared");
    EXPECT_EQ(config->name(), "Shared");
    // Asking for the base type is enough to find the configuration asset.
    EXPECT_NE(Resources::Load<ScriptableObject>("Shared"), nullptr);

    // A name that exists only under other types gives the same null as a name with no file at all.
    EXPECT_EQ(Resources::Load<GameObject>("Shared"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Missing"), nullptr);
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump(); // absence is an answer, not an error
}

TEST_F(ResourcesTest, SeparatorsAreEquivalentAndResultsCached)
{
    TextAsset* first = Resources::Load<TextAsset>("Data/Notes");
    ASSERT_NE(first, nullptr);
    // Comparing pointers is stricter than comparing text: each spelling has to reduce to the same
    // cached entry, as a second copy with equal content would fail.
    for (const char* spelling : {"Data\\Notes", "Data//Notes", "./Data/Notes", "Data/./Notes"})
        EXPECT_EQ(Resources::Load<TextAsset>(spelling), first) << spelling;
    EXPECT_EQ(Resources::PathOf(first), std::optional<std::string>("Data/Notes"));

    Object::Destroy(first);
    Step();
    TextAsset* again = Resources::Load<TextAsset>("Data/Notes");
    ASSERT_NE(again, nullptr); // a destroyed asset is loaded afresh
    // Only the content is compared, since a fresh object could sit at the old address and a
    // pointer comparison with first would prove nothing.
    EXPECT_EQ(again->text(), "app notes\n");
}

TEST_F(ResourcesTest, PathsLeavingTheRootsAreRefused)
{
    // In "Data/../../app/Data/Notes" the first ".." returns to the root and the second steps above
    // it, so the path is refused even though it would come back into the app folder.
    for (const char* path : {"../resources/app/Data/Notes", "Data/../../app/Data/Notes", "/etc/passwd", "\\etc\\passwd",
                             "C:\\Windows\\win", "..", ""}) {
        log().Clear();
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
        // The message quotes the path as the caller wrote it, backslashes included, and appears
        // once per call.
        EXPECT_EQ(log().Count(LogType::Error,
                              std::string("Resources.Load: path '") + path + "' leaves the resources folder; refused"),
                  1)
            << path << "\n"
            << log().Dump();
    }
    // ".." inside a name is not a parent step.
    EXPECT_EQ(Resources::Normalise("a..b/c"), std::optional<std::string>("a..b/c"));
}

TEST_F(ResourcesTest, AssetsThatReferToEachOtherLoadOnce)
{
    Config* ping = Resources::Load<Config>("Configs/Ping");
    ASSERT_NE(ping, nullptr);
    // Ping points to Pong and Pong back to Ping, so an asset must be findable before its own
    // references are resolved. Otherwise the load would recurse or end with a second Ping.
    Config* pong = ping->_next.get();
    ASSERT_NE(pong, nullptr);
    EXPECT_EQ(pong->_title, "pong");
    EXPECT_EQ(pong->_next.get(), ping);
    EXPECT_EQ(Resources::Load<Config>("Configs/Pong"), pong);

    GameObject* spawner = Resources::Load<GameObject>("Prefabs/Spawner");
    ASSERT_NE(spawner, nullptr);
    // The prefab names itself, and the reference leads to the template itself, not to a copy.
    EXPECT_EQ(spawner->GetComponent<Sample>()->_prefab.get(), spawner);
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
}

TEST_F(ResourcesTest, LoadersCanBeAddedPerExtension)
{
    std::vector<std::string> seen;
    // The loader receives the file to open and the resource path with its extension. It captures
    // seen by reference, so seen must outlive it; the finished asset is handed over to the
    // runtime.
    TypeRegistry::Current().AddLoader(
        {".greeting", &typeid(TextAsset), [&seen](const std::string& file, const std::string& path) {
             seen.push_back(path);
             auto asset = std::make_unique<TextAsset>(Testing::ReadFile(file) + "!");
             return Runtime::Current()->AdoptObject(std::move(asset));
         }});
    TextAsset* hello = Resources::Load<TextAsset>("Data/Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->text(), "hello!");
    EXPECT_EQ(seen, (std::vector<std::string>{"Data/Hello.greeting"}));

    RestartRuntime(); // a new runtime starts with the engine's loaders and no roots
    EXPECT_TRUE(Resources::roots().empty());
    Resources::SetRoots({Testing::FixturePath("resources/app")});
    // The root is back but the ".greeting" loader is not, so the file no longer answers.
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Hello"), nullptr);
}

TEST_F(ResourcesTest, SceneManagerLoadsScenesByName)
{
    struct Case {
        const char* name;
        const char* firstRoot;
    };
    const Case cases[] = {
        {"Menu", "MenuRoot"}, // <name>.scene.json at the top of the app's root
        {"Level1", "FromFramework"}, // Scenes/<name>.scene.json in the framework's root
        {"Golden", "Player"}, // Scenes/ in the app's root
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SceneManager::LoadScene(c.name)) << c.name;
        // The step comes before the active scene is read, so that a load the call merely queued
        // has been carried out.
        Step();
        Scene& scene = SceneManager::GetActiveScene();
        EXPECT_EQ(scene.name(), c.name);
        ASSERT_GE(scene.rootCount(), 1) << c.name;
        EXPECT_EQ(scene.GetRootGameObjects()[0]->name(), c.firstRoot);
    }
    log().Clear();
    SceneManager::LoadScene("Nowhere");
    Step();
    EXPECT_EQ(log().Count(LogType::Error, "Scene 'Nowhere' is not in the resources folder"), 1) << log().Dump();
    // The log still holds the previous error, which does no harm because the count matches the
    // full message.
    SceneManager::LoadScene("../Menu");
    Step();
    EXPECT_EQ(log().Count(LogType::Error, "Scene '../Menu' cannot be loaded: the name leaves the resources folder"), 1);
}

} // namespace
} // namespace AssetTests
