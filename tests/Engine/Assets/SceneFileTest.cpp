/*
 * Turns JSON text into scenes, prefabs and assets, checks the objects that result, and writes them
 * back to compare with the source. Text goes through SceneReader, with a ReadContext that counts
 * errors and names the file in each message; SceneWriter takes the way back. CallLog records the
 * lifecycle and event calls of Sample, so tests can check their order or absence. Loaded fixtures
 * cover the full file format, while inline texts isolate single rules.
 */
#include "AssetTest.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/PlaceholderComponent.h"
#include "Engine/Assets/SceneReader.h"
#include "Engine/Assets/SceneWriter.h"
#include "Engine/Core/Scene.h"
#include "Engine/Reflection/ObjectFields.h"

#include <gtest/gtest.h>

namespace AssetTests {
namespace {

using namespace Engine;

class SceneFileTest : public AssetTest {};

// A transform with more to say, as UI layouts have.
struct PanelTransform : Transform {
    // The default differs from the 300 by 40 used in the test, so a size that was not read or not
    // copied is noticed.
    Vector2 size{100, 100};
};
void RegisterPanel(TypeRegistry& r)
{
    // Naming Transform as the base lets a file set inherited fields such as localPosition beside
    // size.
    r.Class<PanelTransform, Transform>("AssetTests.PanelTransform").Field("size", &PanelTransform::size);
}

// Passes null through for a missing object or component. Callers that dereference the result at
// once rely on the component being there.
Sample* SampleOf(GameObject* go) { return go ? go->GetComponent<Sample>() : nullptr; }

TEST_F(SceneFileTest, SceneRoundTripsByteForByte)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Golden"));
    // The one complaint: the component type nobody registered, kept as a placeholder.
    EXPECT_EQ(log().Count(LogType::Error), 1) << log().Dump();
    EXPECT_EQ(log().Count(LogType::Error, "Scenes/Golden.scene.json: /objects/0/children/0/components/1/type: "
                                          "unknown component type 'Future.Widget' (kept as a placeholder)"),
              1)
        << log().Dump();
    // Equality covers the unregistered component too: its placeholder must keep the type name and
    // data it was read with, or the output would differ from the file.
    EXPECT_EQ(SceneWriter::WriteScene(runtime().activeScene(), "Golden"),
              Testing::ReadFile(Resource("app/Scenes/Golden.scene.json")));
}

TEST_F(SceneFileTest, PrefabRoundTripsByteForByte)
{
    GameObject* coin = Resources::Load<GameObject>("Prefabs/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
    // The template is written directly, without making an instance of it first.
    EXPECT_EQ(SceneWriter::WritePrefab(*coin, "Coin"), Testing::ReadFile(Resource("app/Prefabs/Coin.prefab.json")));
}

TEST_F(SceneFileTest, AssetRoundTripsByteForByte)
{
    Config* fast = Resources::Load<Config>("Configs/Fast");
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(log().Count(LogType::Error), 0) << log().Dump();
    EXPECT_EQ(SceneWriter::WriteAsset(*fast, "Fast"), Testing::ReadFile(Resource("app/Configs/Fast.asset.json")));
}

TEST_F(SceneFileTest, LoadedSceneHasEveryFieldKindAndResolvedReferences)
{
    ASSERT_TRUE(runtime().LoadSceneNow("Golden"));
    Scene& scene = runtime().activeScene();
    ASSERT_EQ(scene.rootCount(), 2);
    GameObject* player = scene.GetRootGameObjects()[0];
    GameObject* partner = scene.GetRootGameObjects()[1];
    ASSERT_EQ(player->children().size(), 1u);
    GameObject* target = player->children()[0].get();

    EXPECT_EQ(player->name(), "Player");
    EXPECT_EQ(player->tag(), "Player");
    EXPECT_EQ(player->layer(), 3);
    EXPECT_FALSE(partner->activeSelf());
    EXPECT_EQ(player->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(player->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(Mathf::Approximately(player->transform()->localRotation().y, 0.6f));

    Sample* s = SampleOf(player);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->_flag);
    EXPECT_EQ(s->_count, 42);
    EXPECT_TRUE(Mathf::Approximately(s->_delay, 1.5f));
    EXPECT_EQ(s->_label, "hero");
    EXPECT_EQ(s->_caption, std::optional<std::string>("hello"));
    EXPECT_EQ(s->_mode, Sample::Mode::Fast);
    EXPECT_EQ(s->_offset, Vector2(0.5f, -1.0f));
    EXPECT_EQ(s->_weights, Vector4(1, 2, 3, 4));
    EXPECT_EQ(s->_tint, Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(s->_area, (Rect{0, 0, 10, 5}));
    EXPECT_EQ(s->_range.Min, 1);
    EXPECT_EQ(s->_range.Max, 5);
    EXPECT_EQ(s->_values, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(s->_names, (std::vector<std::string>{"a", "b"}));
    // _target refers to a whole object and _points to a component of that same object. Comparing
    // addresses shows that both lead to the objects of this scene and not to copies.
    EXPECT_EQ(s->_target.get(), target);
    ASSERT_EQ(s->_points.size(), 1u);
    EXPECT_EQ(s->_points[0].get(), target->transform());
    // Loading the path again returns the cached asset, so equal pointers show that the scene's
    // reference went through the same cache.
    EXPECT_EQ(s->_config.get(), Resources::Load<Config>("Configs/Fast"));
    ASSERT_NE(s->_config, nullptr);
    EXPECT_EQ(s->_config->_next.get(), Resources::Load<Config>("Configs/Slow"));
    EXPECT_EQ(s->_prefab.get(), Resources::Load<GameObject>("Prefabs/Coin"));
    // This reference crosses from one root object to the other, and from an inactive object to an
    // active one.
    EXPECT_EQ(SampleOf(partner)->_partner.get(), s);
    EXPECT_FALSE(SampleOf(partner)->enabled());

    auto* widget = target->GetComponent<PlaceholderComponent>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->typeName(), "Future.Widget");

    // Loading has already added lifecycle calls to the log, so it is emptied before the event is
    // fired.
    CallLog().clear();
    s->_onFire.Invoke();
    // The entry joins the method, the name of the object it ran on and the argument stored in the
    // scene file.
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Ping:Player:7"}));
}

TEST_F(SceneFileTest, AwakeRunsForAllWithFieldsSetBeforeAnyOnEnable)
{
    // A refers to id 2, which appears later in the text, so references can be resolved only once
    // the objects exist.
    const char* text = R"({"objects": [
        {"fields": {"name": "A"}, "components": [{"type": "Sample", "fields": {"_target": {"ref": 2}}}]},
        {"id": 2, "fields": {"name": "B"}, "components": [{"type": "Sample", "fields": {}}]},
        {"fields": {"name": "Off", "active": false}, "components": [{"type": "Sample", "fields": {}}]}
    ]})";
    std::optional<Json> doc = SceneReader::Parse(text, "inline.scene.json");
    ASSERT_TRUE(doc);
    ReadContext ctx("inline.scene.json", TypeRegistry::Current());
    ASSERT_TRUE(SceneReader::ReadScene(*doc, runtime().activeScene(), ctx));
    // "Awake:A:B" shows that A's target was set before its Awake ran. Both Awake calls precede the
    // first OnEnable, and the inactive object gets neither.
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Awake:A:B", "Awake:B:none", "OnEnable:A", "OnEnable:B"}));
    EXPECT_EQ(ctx.errorCount(), 0) << log().Dump();
}

TEST_F(SceneFileTest, TemplatesGetNoLifecycleAndAreNotInTheScene)
{
    GameObject* coin = Resources::Load<GameObject>("Prefabs/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(CallLog().empty());
    EXPECT_FALSE(SampleOf(coin)->awoken());
    EXPECT_EQ(GameObject::Find("Coin"), nullptr);
    EXPECT_EQ(runtime().activeScene().rootCount(), 0);
    // Stepping gives a wrongly scheduled Start the chance to run before the check.
    Step(2);
    EXPECT_FALSE(SampleOf(coin)->started());
}

TEST_F(SceneFileTest, EnumNamesAreAcceptedAndNumbersWritten)
{
    struct Case {
        const char* value;
        Sample::Mode expected;
        int errors;
    };
    // A refused value leaves the mode Off and counts one error. 1.5 is refused, not rounded to a
    // neighbouring value.
    const Case cases[] = {
        {R"("Slow")", Sample::Mode::Slow, 0},
        {"2", Sample::Mode::Fast, 0},
        {R"("Warp")", Sample::Mode::Off, 1},
        {"1.5", Sample::Mode::Off, 1},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("E");
        Sample* s = go->AddComponent<Sample>();
        ReadContext ctx("enum", TypeRegistry::Current());
        // The value is spliced in as raw JSON, which is why the names carry their own quotes: the
        // first case reads {"_mode": "Slow"}.
        ObjectFields::Read(*s, *TypeRegistry::Current().Find<Sample>(),
                           Json::parse(std::string(R"({"_mode": )") + c.value + "}"), ctx);
        EXPECT_EQ(s->_mode, c.expected) << c.value;
        EXPECT_EQ(ctx.errorCount(), c.errors) << c.value;
    }
    EXPECT_EQ(log().Count(LogType::Error, "enum: /_mode: unknown enum value name 'Warp'"), 1) << log().Dump();
}

TEST_F(SceneFileTest, DerivedTransformReplacesTheDefaultOneAndRoundTrips)
{
    // Registration has to come before the read, or the type would be unknown and end up as a
    // placeholder.
    TypeRegistry::Current().RegisterLibrary("Panel", &RegisterPanel);
    // This is both the input and the expected output, so its layout matters down to the
    // indentation, the "1.0" style of numbers, the lists on one line and the final line break.
    const std::string text = R"({
  "root": {
    "fields": {
      "name": "Panel"
    },
    "components": [
      {
        "type": "AssetTests.PanelTransform",
        "id": 1,
        "fields": {
          "localPosition": [1.0, 2.0, 0.0],
          "size": [300.0, 40.0]
        }
      },
      {
        "type": "AssetTests.Sample",
        "fields": {
          "_points": [{"ref": 1}]
        }
      }
    ]
  }
}
)";
    std::optional<Json> doc = SceneReader::Parse(text, "Panel.prefab.json");
    ASSERT_TRUE(doc);
    ReadContext ctx("Panel.prefab.json", TypeRegistry::Current());
    GameObject* panel = SceneReader::ReadPrefab(*doc, runtime().templateScene(), ctx);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ctx.errorCount(), 0) << log().Dump();
    auto* rect = dynamic_cast<PanelTransform*>(panel->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->size, Vector2(300, 40));
    EXPECT_EQ(rect->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(panel->components().size(), 2u); // replaced, not added
    // The id belongs to the component in the file, so the reference must lead to the transform
    // that took over and not to the default one it replaced.
    EXPECT_EQ(panel->GetComponent<Sample>()->_points[0].get(), rect);
    EXPECT_EQ(SceneWriter::WritePrefab(*panel, "Panel.prefab.json"), text);

    GameObject* copy = Instantiate(panel);
    auto* copyRect = dynamic_cast<PanelTransform*>(copy->transform());
    ASSERT_NE(copyRect, nullptr);
    EXPECT_EQ(copyRect->size, Vector2(300, 40));
    // A reference inside the copied object is redirected to the copy's own transform; leading back
    // to the panel would tie the two together.
    EXPECT_EQ(copy->GetComponent<Sample>()->_points[0].get(), copyRect);
}

TEST_F(SceneFileTest, SavedReferencesOutsideTheFileBecomeNullWithAWarning)
{
    GameObject* a = GameObject::Create("A");
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    // This takes the object out of the active scene, so the reference from A leads outside what is
    // written below.
    Object::DontDestroyOnLoad(elsewhere);
    a->AddComponent<Sample>()->_target = elsewhere;
    const Json out = SceneWriter::SceneToJson(runtime().activeScene(), "Out.scene.json");
    EXPECT_FALSE(out["objects"][0]["components"][0]["fields"].contains("_target")); // null is the default
    EXPECT_EQ(log().CountContaining(LogType::Warning, "Out.scene.json: a reference to 'Elsewhere' points outside"), 1)
        << log().Dump();
}

} // namespace
} // namespace AssetTests
