/*
 * Checks the resource validator in two ways: as a class called in this process, whose list of
 * problems is compared entry by entry, and as a command, judged by its exit status, its printed
 * text and the files it writes. A folder of broken fixtures serves both ways, while accepted input
 * is written into temporary folders by the tests themselves. RunValidator() starts the command and
 * collects its result.
 */
#include "Engine/Assets/Resources.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "support/EngineTest.h"
#include "tools/ResourceValidator/GameTypes.h"
#include "tools/ResourceValidator/ResourceValidator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Used by the in-process test and by the command test, so a change to the folder's faults touches
// the expectations of both.
const std::string kBroken = std::string(COLOURTOY_TEST_FIXTURES) + "/validator/broken";

class ResourceValidatorTest : public Testing::EngineTest {
protected:
    void OnRuntimeCreated() override
    {
        // Fills the registry of this process only. The command runs as a process of its own and
        // gets nothing from here.
        Tools::RegisterGameTypes(Engine::TypeRegistry::Current());
        Engine::Resources::Install();
    }
};

// The status stays -1 unless the command ended normally, which keeps a failed start apart from the
// statuses 0, 1 and 2 that the tests expect.
struct Command {
    int status = -1;
    std::string output;
};

// The arguments go to the shell as they are, so one string can carry several of them, as
// "--schemas" and its folder do.
Command RunValidator(const std::string& arguments)
{
    Command result;
    // Error output is joined to normal output, so the tests find messages in one string whichever
    // stream they were printed to.
    FILE* pipe = popen((std::string(RESOURCE_VALIDATOR_EXECUTABLE) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    // The pipe is emptied before pclose waits for the command; the other way round, a long report
    // could fill the pipe and stall it.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    // pclose returns a wait status, not the exit code itself, so the code has to be extracted. An
    // end by signal leaves -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

// The fixture folder holds one fault of each kind; each is reported once, at its place.
TEST_F(ResourceValidatorTest, ReportsEveryFaultOfTheBrokenFolderOnceWithItsPlace)
{
    const std::vector<std::string> problems = Tools::ResourceValidator({kBroken}).Run();
    // ElementsAre demands these entries, no others, in this order. They stand in text order: by
    // file name, then by place, so "children" comes before "components" and "components" before
    // "fields". A fault added to the fixtures needs its entry at the matching position, and the
    // total of 14 in the command test has to follow.
    EXPECT_THAT(
        problems,
        testing::ElementsAre(
            "Faults.scene.json: /objects/0/children/0/components/1/fields/sprite/asset: asset 'Sprites/Missing' "
            "(expected Engine.Sprite): nothing at 'Sprites/Missing'",
            "Faults.scene.json: /objects/0/children/0/components/1/fields/type: 42 is not a value of "
            "Engine.UI.Image.Type (0 = Simple, 1 = Sliced, 2 = Tiled, 3 = Filled)",
            "Faults.scene.json: /objects/0/components/0/type: unknown component type 'NoSuchComponent' (kept as a "
            "placeholder)",
            "Faults.scene.json: /objects/0/components/1/fields/localPositon: unknown field 'localPositon' of "
            "Engine.Transform",
            "Faults.scene.json: /objects/0/components/2/fields/clip/asset: asset 'Sounds/Missing' (expected "
            "Engine.AudioClip): nothing at 'Sounds/Missing'",
            "Faults.scene.json: /objects/0/components/3/fields/_actionReferences/0/_className: unknown class "
            "'GameActionNoSuchThing'",
            "Faults.scene.json: /objects/0/components/3/fields/_actionReferences/1/_data/_targetType: 9 is not a "
            "value of Brantel.GameStructure.Game.ObjectModel.GameActionHelper.TargetType (0 = ThisGameObject, 1 = "
            "Specified, 2 = CollidingGameObject)",
            "Faults.scene.json: /objects/0/components/4/fields/PrefabName: no dialog template 'Dialog/NoSuchDialog' in "
            "the resources folder",
            "Faults.scene.json: /objects/0/components/4/fields/Sprite/ref: dangling reference: no object with id 99 in "
            "this file",
            "Faults.scene.json: /objects/0/components/4/fields/TitleKey: localisation key 'Missing.Title' is in no "
            "table",
            "Faults.scene.json: /objects/0/components/5/fields/sceneName: no scene 'Nowhere' in the resources folder",
            "Faults.scene.json: /objects/0/fields/active: expected boolean, got string",
            "Table.csv: line 3: \"Farewell\" has no text for French",
            "Unfinished.prefab.json: parse error at line 2, column 1: syntax error while parsing object - unexpected "
            "end of input; expected '}'"));
}

// Names resolve against every root together, and the same names given rightly raise nothing:
// keys from a table in another root, a scene in Scenes/, a default dialog template, an embedded
// action that names a real class, enumeration values given by number and by name.
TEST_F(ResourceValidatorTest, NamesThatExistInAnyRootAreAccepted)
{
    // Two roots, so that a scene in one has to find its names in the other.
    Testing::TempDir game;
    Testing::TempDir framework;
    // Both languages have a text for this key. A gap in a column would be reported, as it is for
    // "Farewell" in the broken folder.
    Testing::WriteFile(framework.path() + "/Texts.csv", "KEY,English,French\nDialog.Title,Title,Titre\n");
    // The scene below asks for this template simply as "Quiz", without the folders it lies in.
    Testing::WriteFile(framework.path() + "/Default/Dialog/Quiz.prefab.json",
                       R"({"root": {"fields": {"name": "Quiz"}}})");
    Testing::WriteFile(game.path() + "/Scenes/Next.scene.json", R"({"objects": []})");
    // The names used here lead to the files written above: "Quiz" and "Dialog.Title" to the
    // framework root, "Next" to this root's Scenes folder. The two images give their type once as
    // 3, which is Filled, and once as the name "Sliced".
    Testing::WriteFile(game.path() + "/Start.scene.json", R"({"objects": [{"components": [
        {"type": "Brantel.UI.Dialogs.Components.ShowDialogOnce",
         "fields": {"PrefabName": "Quiz", "TitleKey": "Dialog.Title", "TextKey": ""}},
        {"type": "TimerChangeScene2F", "fields": {"sceneName": "Next"}},
        {"type": "Brantel.GameStructure.Game.Components.RunGameActions",
         "fields": {"_actionReferences": [{"_className": "GameActionLoseLevel", "_data": {"_delay": 2}}]}}]},
      {"fields": {"name": "Picture"}, "components": [
        {"type": "Engine.UI.RectTransform", "fields": {}},
        {"type": "Engine.UI.Image", "fields": {"type": 3}},
        {"type": "Engine.UI.Image", "fields": {"type": "Sliced"}}]}]})");
    Tools::ResourceValidator validator({game.path(), framework.path()});
    EXPECT_THAT(validator.Run(), testing::IsEmpty());
    // The table, the template and the two scenes make 4. The count shows that the empty list of
    // problems does not come from files that were passed over.
    EXPECT_EQ(validator.filesChecked(), 4u);
}

// The command's exit status tells clean (0), problems (1) and cannot run (2) apart.
TEST_F(ResourceValidatorTest, CommandExitStatusTellsCleanFromProblemsFromCannotRun)
{
    Testing::TempDir clean;
    Testing::WriteFile(clean.path() + "/Empty.scene.json", R"({"objects": []})");
    const Command ok = RunValidator(clean.path());
    EXPECT_EQ(ok.status, 0) << ok.output;
    // Compares the whole output. Error output is part of it, so even a stray warning would fail
    // the test.
    EXPECT_EQ(ok.output, "resource-validator: 1 files in 1 resource folder(s): clean\n");

    const Command broken = RunValidator(kBroken);
    EXPECT_EQ(broken.status, 1) << broken.output;
    // Only the end is compared, since other output may come before the summary. The 3 files are
    // the scene, the table and the unfinished prefab, and the 14 problems are those listed in the
    // first test.
    EXPECT_THAT(broken.output,
                testing::EndsWith("resource-validator: 3 files in 1 resource folder(s): 14 problem(s)\n"));

    // The folder above it exists but this one was never created, so the command has nothing to
    // check and must say so with 2, not with 1.
    const Command missing = RunValidator(clean.path() + "/nowhere");
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.output,
                testing::HasSubstr("the resources folder '" + clean.path() + "/nowhere' does not exist"));
    // An unknown option and a call without arguments count as unable to run too.
    EXPECT_EQ(RunValidator("--bogus").status, 2);
    EXPECT_EQ(RunValidator("").status, 2);
}

// One schema per JSON file kind, each a draft 2020-12 document naming its classes' fields; the
// shipped files are checked against them by a schema validator in the schema test.
TEST_F(ResourceValidatorTest, SchemasListClassesFieldsEnumerationsAndDefaults)
{
    Testing::TempDir out;
    const Command written = RunValidator("--schemas " + out.path());
    // ASSERT stops here on failure, because everything below reads the files this run should have
    // written.
    ASSERT_EQ(written.status, 0) << written.output;
    std::ifstream in(out.path() + "/scene.schema.json");
    // Parsing throws on malformed text and at() throws on an absent key, so a missing class or
    // field fails the test at once, without an expectation of its own.
    const nlohmann::json scene = nlohmann::json::parse(in);
    EXPECT_EQ(scene.at("$schema"), "https://json-schema.org/draft/2020-12/schema");
    const nlohmann::json& defs = scene.at("$defs");
    const nlohmann::json& image = defs.at("Engine.UI.Image").at("properties");
    // The field does not list the values itself but points to the enumeration's own definition in
    // the same document, which is checked two lines further on.
    EXPECT_EQ(image.at("type").at("$ref"), "#/$defs/Engine.UI.Image.Type");
    EXPECT_EQ(image.at("type").at("default"), 0);
    EXPECT_EQ(defs.at("Engine.UI.Image.Type").at("description"), "0 = Simple, 1 = Sliced, 2 = Tiled, 3 = Filled");
    EXPECT_EQ(defs.at("Engine.GameObject").at("properties").at("active").at("type"), "boolean");
    // The component names a scene may use form one enumeration; one name with a namespace and one
    // without are looked up in it.
    const nlohmann::json& names = defs.at("component").at("properties").at("type").at("enum");
    EXPECT_NE(std::find(names.begin(), names.end(), "Brantel.UI.Dialogs.Components.ShowDialogOnce"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "TimerChangeScene2F"), names.end());
    // The scene schema stands for the contents of all five kinds; for these four it is enough that
    // the file can be opened.
    for (const char* kind : {"prefab", "asset", "material", "controller"})
        EXPECT_TRUE(std::ifstream(out.path() + "/" + kind + ".schema.json").good()) << kind;
}

} // namespace
