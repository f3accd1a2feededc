/*
 * Loads scene files that each contain one fault and checks both the error and what is left of the
 * scene. Three tables sort the faults by outcome: the rest loads, a value is skipped, or nothing
 * loads. For each row, Load empties the log and reads the file into a fresh scene, then
 * ExpectOneError compares the log with the row's message. The test for that table then looks at
 * the objects that should or should not exist.
 */
#include "AssetTest.h"

#include "Engine/Core/Scene.h"

#include <gtest/gtest.h>

namespace AssetTests {
namespace {

using namespace Engine;

// Each broken file gives exactly one error naming the file and the JSON path of the bad value;
// the rest of the file still loads (object "A" keeps _count 5, root "Survivor" exists).
struct BrokenCase {
    // The stem of the fixture's file name, also used to name the scene and to label failures.
    const char* file;
    const char* message; // after "broken/<file>.scene.json: "
};

// In these files the fault lies beside object A's _count, so a value of 5 there shows that reading
// carried on past it, within the same object.
const BrokenCase kLoadsTheRest[] = {
    {"unknown_type", "/objects/0/components/0/type: unknown component type 'No.Such' (kept as a placeholder)"},
    {"unknown_field", "/objects/0/components/0/fields/_nope: unknown field '_nope' of AssetTests.Sample"},
    {"wrong_json_type", "/objects/0/components/0/fields/_delay: expected number, got string"},
    {"dangling_reference",
     "/objects/0/components/0/fields/_target/ref: dangling reference: no object with id 99 in this file"},
    {"wrong_kind_reference", "/objects/0/components/0/fields/_partner/ref: reference of the wrong kind: id 1 is a "
                             "Engine.GameObject, expected AssetTests.Sample"},
    {"path_outside_roots",
     "/objects/0/components/0/fields/_config/asset: asset '../secrets' (expected AssetTests.Config): "
     "path '../secrets' leaves the resources folder; refused"},
    {"absolute_asset_path", "/objects/0/components/0/fields/_config/asset: asset '/etc/passwd' (expected "
                            "AssetTests.Config): path '/etc/passwd' leaves the resources folder; refused"},
    {"missing_asset",
     "/objects/0/components/0/fields/_config/asset: asset 'Configs/None' (expected AssetTests.Config): "
     "nothing at 'Configs/None'"},
    {"asset_of_wrong_type", "/objects/0/components/0/fields/_config/asset: asset 'Data/Notes' (expected "
                            "AssetTests.Config): 'Data/Notes' is not of the requested type"},
    {"malformed_reference", "/objects/0/components/0/fields/_target: expected reference (null, {\"ref\": id} or "
                            "{\"asset\": \"path\"}), got string"},
    {"bad_list_element", "/objects/0/components/0/fields/_values/1: expected integer, got string"},
    {"vector_too_short", "/objects/0/components/0/fields/_direction: expected array of 3 numbers, got array of 2"},
    {"unknown_enum_name", "/objects/0/components/0/fields/_mode: unknown enum value name 'Warp'"},
    {"record_unknown_field", "/objects/0/components/0/fields/_range/Mid: unknown field 'Mid'"},
    {"duplicate_id", "/objects/1/id: id 1 is used twice; the second use is ignored"},
    {"unknown_object_key", "/objects/0/colour: unknown key 'colour'"},
    {"not_a_component", "/objects/0/components/0/type: 'AssetTests.Config' is not a component type; skipped"},
    {"unknown_method",
     "/objects/0/components/0/fields/_onFire/0/method: 'AssetTests.Sample' has no callable method 'Explode'"},
    {"wrong_argument", "/objects/0/components/0/fields/_onFire/0/argument: 'Ping' takes an integer, got string"},
    {"game_object_field", "/objects/0/fields/active: expected boolean, got string"},
};

// Values that are skipped leave the field as it was; the other fields of the object still apply.
const BrokenCase kSkipsTheValue[] = {
    {"int_out_of_range", "/objects/0/components/0/fields/_count: 3000000000 is out of range [-2147483648, 2147483647]"},
    {"float_for_int", "/objects/0/components/0/fields/_count: expected integer, got 2.5"},
    {"object_not_an_object", "/objects/0: expected object, got number"},
    {"components_not_array", "/objects/0/components: expected array, got object"},
};

// Files that are not JSON, or not a scene at all, load nothing.
const BrokenCase kLoadsNothing[] = {
    {"not_json", "parse error at line 4, column 5: syntax error while parsing value"},
    {"empty", "parse error at line 1, column 1: syntax error while parsing value"},
    {"too_deep", "nested deeper than 256 levels; nothing loaded"},
    {"not_an_object", "/: expected scene object {\"objects\": [...]}, got array"},
};

class BrokenFilesTest : public AssetTest {
protected:
    Scene& Load(const BrokenCase& c)
    {
        // Each row must be counted alone: errors left from the row before would break the check
        // for exactly one.
        log().Clear();
        Scene& scene = runtime().ResetActiveScene(c.file);
        // This short name is what error messages begin with, so it is passed separately from the
        // full path used to open the file.
        const std::string name = std::string("broken/") + c.file + ".scene.json";
        Resources::ReadSceneFile(Testing::FixturePath(name), name, scene);
        return scene;
    }
    void ExpectOneError(const BrokenCase& c)
    {
        const std::string expected = std::string("broken/") + c.file + ".scene.json: " + c.message;
        // Two checks are needed. The total shows that one fault doesn't set off further errors,
        // and the second shows that the single error is the expected one.
        EXPECT_EQ(log().Count(LogType::Error), 1) << c.file << "\n" << log().Dump();
        EXPECT_EQ(log().CountContaining(LogType::Error, expected), 1) << c.file << "\nexpected: " << expected << "\n"
                                                                      << log().Dump();
    }
    // Looks at root objects only, so an object that wrongly ended up under a parent is not found.
    // Returns null when no root has the name.
    static GameObject* Root(Scene& scene, const std::string& name)
    {
        for (GameObject* go : scene.GetRootGameObjects())
            if (go->name() == name)
                return go;
        return nullptr;
    }
};

TEST_F(BrokenFilesTest, OneErrorAtTheValueAndTheRestLoads)
{
    for (const BrokenCase& c : kLoadsTheRest) {
        Scene& scene = Load(c);
        ExpectOneError(c);
        GameObject* a = Root(scene, "A");
        // An ASSERT inside the loop ends the whole test, so later rows don't run. The EXPECT
        // checks let the loop go on.
        ASSERT_NE(a, nullptr) << c.file;
        Sample* sample = a->GetComponent<Sample>();
        ASSERT_NE(sample, nullptr) << c.file;
        EXPECT_EQ(sample->_count, 5) << c.file;
        GameObject* survivor = Root(scene, "Survivor");
        ASSERT_NE(survivor, nullptr) << c.file;
        // Survivor holds 7 where A holds 5, so the two can't be mistaken for each other.
        EXPECT_EQ(survivor->GetComponent<Sample>()->_count, 7) << c.file;
    }
}

TEST_F(BrokenFilesTest, SkippedValuesLeaveTheFieldAsItWas)
{
    for (const BrokenCase& c : kSkipsTheValue) {
        Scene& scene = Load(c);
        ExpectOneError(c);
        ASSERT_NE(Root(scene, "Survivor"), nullptr) << c.file;
        // Two rows damage the object or its component list itself, so A or its Sample may be
        // missing there. The field checks apply only when both exist.
        if (GameObject* a = Root(scene, "A"); a && a->GetComponent<Sample>()) {
            // 0 is the member's default: 3000000000 is not clamped to 2147483647, and 2.5 is not
            // cut to 2.
            EXPECT_EQ(a->GetComponent<Sample>()->_count, 0) << c.file;
            // The default is false, so true shows that another field of the same component was
            // still applied.
            EXPECT_TRUE(a->GetComponent<Sample>()->_flag) << c.file;
        }
    }
    // The bad element alone is left out of a list.
    Scene& scene = Load({"bad_list_element", ""});
    // The faulty element has index 1. It is removed and not replaced by 0, so the later value
    // moves up and the list has two entries.
    EXPECT_EQ(Root(scene, "A")->GetComponent<Sample>()->_values, (std::vector<int32_t>{1, 3}));
}

TEST_F(BrokenFilesTest, FilesThatAreNotScenesLoadNothing)
{
    for (const BrokenCase& c : kLoadsNothing) {
        Scene& scene = Load(c);
        ExpectOneError(c);
        // Counted on the scene that was just reset, so a half-read file would show up as a root
        // object.
        EXPECT_EQ(scene.rootCount(), 0) << c.file;
    }
}

} // namespace
} // namespace AssetTests
