/*
 * Drives the components that step a renderer through a list of materials, and checks that each
 * press or tap moves one place and wraps at the end. The button is called directly or by its
 * method name, while tapped parts are reached by pointer input at a screen position. Pointer input
 * needs Step to run frames before its effect can be checked. Results are read from the renderer's
 * shared material, turned into a list position by Shown, and compared with the component's own
 * index, which counts from 1. The closing test adds the drag components, so one press has to be
 * told apart as tap or drag.
 */
#include "App/ChangeMultiMaterialsButton.h"
#include "App/ClickObjectToChangeColor.h"
#include "App/MoveObjectYAxis.h"
#include "App/RotateObject.h"

#include "AppTest.h"

using namespace Engine;

namespace {

class MaterialCyclingTest : public AppTest {};

/// Index of the renderer's shared material in `materials`, or -1.
int Shown(const Renderer* renderer, const std::vector<Ref<Material>>& materials)
{
    // Compares addresses, not names or colours, so a copy of a listed material counts as not found
    // and gives -1. If a material stood in the list twice, the first position would be returned.
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i].get() == renderer->sharedMaterial())
            return static_cast<int>(i);
    return -1;
}

// One list length with the results expected after each press. Both vectors need the same length,
// because the test loops over the first and reads the second at the same position.
struct CycleCase {
    int materialCount;
    // Position in the list of the material that the renderer shows after the press.
    std::vector<int> appliedAfterEachPress; // 0-based
    // The button's own index after the press, one more than the position shown. With 3 materials
    // the third press wraps to position 0, and index goes from 3 back to 1.
    std::vector<int> indexAfterEachPress; // 1-based
};

// Each row runs past the end of its list at least once, so the wrap is covered for every length.
// The row with one material wraps on every press: position 0 and index 1 stay as they are.
const std::vector<CycleCase> kCycles = {
    {3, {1, 2, 0, 1, 2, 0, 1}, {2, 3, 1, 2, 3, 1, 2}},
    {1, {0, 0, 0}, {1, 1, 1}},
    {2, {1, 0, 1}, {2, 1, 2}},
    {5, {1, 2, 3, 4, 0, 1}, {2, 3, 4, 5, 1, 2}},
};

TEST_F(MaterialCyclingTest, ButtonPressesWalkTheMaterialsAndWrapAround)
{
    for (const CycleCase& c : kCycles) {
        std::vector<Ref<Material>> materials = MakeMaterials(c.materialCount);
        // The model starts on the first material, which matches the button's starting index of 1,
        // so the first press has to show position 1 and not position 0.
        GameObject* model = Part("Model", {0, 0, 0}, materials[0].get());
        auto* button = GameObject::Create("Button")->AddComponent<ChangeMultiMaterialsButton>();
        button->materials = materials;
        button->Rend = model->GetComponent<Renderer>();
        for (size_t press = 0; press < c.appliedAfterEachPress.size(); ++press) {
            // Cleared before each press so that the count below covers this press alone. Otherwise
            // the second lap over 3 materials would log "2" again and the count would be 2.
            log().Clear();
            button->buttonPressed();
            EXPECT_EQ(Shown(model->GetComponent<Renderer>(), materials), c.appliedAfterEachPress[press])
                << c.materialCount << " materials, press " << press + 1;
            EXPECT_EQ(button->index, c.indexAfterEachPress[press]);
            EXPECT_EQ(log().Count(LogType::Log, std::to_string(c.indexAfterEachPress[press])), 1) << log().Dump();
        }
    }
}

// With no materials set, neither the button nor the tapped part may touch the renderer, advance
// its index or log. This guards the wrap-around step, which has no valid position in an empty
// list.
TEST_F(MaterialCyclingTest, EmptyListsChangeNothing)
{
    Material* original = MakeMaterial("Original");
    GameObject* model = Part("Model", {0, 0, 0}, original);
    model->AddComponent<ClickObjectToChangeColor>();
    auto* button = GameObject::Create("Button")->AddComponent<ChangeMultiMaterialsButton>();
    button->Rend = model->GetComponent<Renderer>();
    // Gives the new components a frame before the first press. The same frame comes before the
    // pointer input in the other tap tests.
    Step();

    button->buttonPressed();
    input->PressPointer(kCentre);
    Step();
    input->ReleasePointer(kCentre);
    Step();

    EXPECT_EQ(model->GetComponent<Renderer>()->sharedMaterial(), original);
    EXPECT_EQ(button->index, 1);
    EXPECT_EQ(model->GetComponent<ClickObjectToChangeColor>()->index, 1);
    EXPECT_EQ(log().Count(LogType::Log), 0) << log().Dump();
}

TEST_F(MaterialCyclingTest, TappingAPartCyclesOnlyThatPart)
{
    std::vector<Ref<Material>> left = MakeMaterials(3, "L");
    std::vector<Ref<Material>> right = MakeMaterials(3, "R");
    GameObject* leftPart = Part("Left", {-2, 0, 0}, left[0].get());
    // Placed 4 units from the left part, so a tap on one is well away from the other, and given
    // its own materials, so a mix-up of lists would show as well.
    GameObject* rightPart = Part("Right", {2, 0, 0}, right[0].get());
    leftPart->AddComponent<ClickObjectToChangeColor>()->materials = left;
    rightPart->AddComponent<ClickObjectToChangeColor>()->materials = right;
    Step();

    std::vector<int> shown;
    for (int tap = 0; tap < 4; ++tap) {
        // Press and release are each followed by a Step, so that they fall in separate frames and
        // the loop makes four distinct taps.
        input->PressPointer(ScreenOf({-2, 0, 0}));
        Step();
        input->ReleasePointer(ScreenOf({-2, 0, 0}));
        Step();
        shown.push_back(Shown(leftPart->GetComponent<Renderer>(), left));
    }
    // Four taps on 3 materials: positions 1, 2, back to 0, then 1 again.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(rightPart->GetComponent<Renderer>()->sharedMaterial(), right[0].get());

    // A held press is one tap, not one per frame; a press beside the parts reaches neither.
    input->PressPointer(ScreenOf({-2, 0, 0}));
    // Five frames with the pointer down. The part was at position 1, so one tap leaves it at 2,
    // while one change per frame would end at (1 + 5) % 3 = 0.
    Step(5);
    input->ReleasePointer(ScreenOf({-2, 0, 0}));
    input->PressPointer(ScreenOf({0, 3, 0}));
    Step(2);
    EXPECT_EQ(Shown(leftPart->GetComponent<Renderer>(), left), 2);
    EXPECT_EQ(rightPart->GetComponent<Renderer>()->sharedMaterial(), right[0].get());
}

// The renderer starts disabled and rend is never assigned here. After the first frame the
// component must have found the renderer on its own object and switched it on.
TEST_F(MaterialCyclingTest, TappingEnablesAndFindsItsOwnRenderer)
{
    std::vector<Ref<Material>> materials = MakeMaterials(3);
    GameObject* part = Part("Part", {0, 0, 0}, materials[0].get());
    part->GetComponent<Renderer>()->SetEnabled(false);
    auto* click = part->AddComponent<ClickObjectToChangeColor>();
    click->materials = materials;
    Step();
    EXPECT_EQ(click->rend.get(), part->GetComponent<Renderer>());
    EXPECT_TRUE(part->GetComponent<Renderer>()->enabled());
}

// Covers the path a shipped scene uses: material lists and the renderer reference come from JSON,
// and the button's method is looked up by its name in the type registry. It fails if a field or
// the method is no longer registered under the name used in the files.
TEST_F(MaterialCyclingTest, SceneFilesSetTheListsAndButtonsCallByName)
{
    Testing::TempDir root;
    Testing::WriteFile(root.path() + "/Red.material.json", R"({"color": [1, 0, 0, 1]})");
    Testing::WriteFile(root.path() + "/Blue.material.json", R"({"color": [0, 0, 1, 1]})");
    // The button's Rend refers to id 2, which is the id of the Body's renderer component, not of
    // the Body object, whose id is 1.
    Testing::WriteFile(root.path() + "/Cycle.scene.json", R"({"objects": [
      {"id": 1, "fields": {"name": "Body"},
       "components": [{"type": "Engine.MeshFilter", "fields": {"primitive": "Cube"}},
                      {"type": "Engine.MeshRenderer", "id": 2, "fields": {"sharedMaterials": [{"asset": "Red"}]}}]},
      {"fields": {"name": "Button"},
       "components": [{"type": "ChangeMultiMaterialsButton",
                       "fields": {"materials": [{"asset": "Red"}, {"asset": "Blue"}], "Rend": {"ref": 2}}}]}
    ]})");
    Resources::SetRoots({root.path()});
    ASSERT_TRUE(runtime().LoadSceneNow("Cycle")) << log().Dump();
    // Warnings count too, so a field or asset that loads with no more than a complaint still fails
    // the test.
    EXPECT_EQ(log().Count(LogType::Error) + log().Count(LogType::Warning), 0) << log().Dump();

    GameObject* button = GameObject::Find("Button");
    const TypeInfo* type = TypeRegistry::Current().Find("ChangeMultiMaterialsButton");
    ASSERT_NE(type, nullptr);
    const MethodInfo* pressed = type->FindMethod("buttonPressed");
    ASSERT_NE(pressed, nullptr);
    // One press moves from Red, the material the Body was loaded with, to Blue, the second entry.
    pressed->invoke(*button->GetComponent<ChangeMultiMaterialsButton>(), {});
    EXPECT_EQ(GameObject::Find("Body")->GetComponent<Renderer>()->sharedMaterial()->color(), Color(0, 0, 1, 1));
}

} // namespace

namespace {

// A part of a model, pressed and moved: up to the slop it is a tap on the part, beyond it a
// drag that turns and lifts the whole model and leaves the part as it was.
TEST_F(MaterialCyclingTest, APartChangesOnATapAndADragOnItTurnsTheModel)
{
    struct Case {
        const char* what;
        // The checks below compare the signed x and y with 12, so a drag in this table has to be
        // positive, and a wobble has to stay at 12 or less on both axes.
        Vector2 move; // pixels, in two steps
        bool changes;
    };
    const std::vector<Case> cases = {
        {"still", {0, 0}, true},
        {"a wobble within the slop", {6, -5}, true},
        {"a drag sideways", {60, 0}, false},
        {"a drag upwards", {0, 40}, false},
    };
    for (const Case& c : cases) {
        std::vector<Ref<Material>> materials = MakeMaterials(3);
        GameObject* model = Part("Model", {0, 0, 0});
        model->AddComponent<RotateObject>();
        auto* lift = model->AddComponent<MoveObjectYAxis>();
        // World units per pixel: the upward drag of 40 pixels lifts the model by 40 * 0.01 = 0.4.
        lift->dragSpeed = 0.01f;
        GameObject* part = Part("Wheel", {2, 0, -1}, materials[0].get());
        part->transform()->SetParent(model->transform(), true);
        auto* click = part->AddComponent<ClickObjectToChangeColor>();
        click->materials = materials;
        Step();

        const Vector2 at = ScreenOf({2, 0, 0});
        input->PressPointer(at);
        Step();
        // Half of the move comes first, so the drag passes through more than one frame, as a
        // finger's would.
        input->MovePointer(at + c.move * 0.5f);
        Step();
        input->MovePointer(at + c.move);
        Step();
        input->ReleasePointer(at + c.move);
        Step();
        // Index 2 means that one tap was counted. After a drag it must still be 1, although the
        // pointer was pressed and released on the part.
        EXPECT_EQ(click->index, c.changes ? 2 : 1) << c.what;
        // Turning belongs to sideways movement alone: the upward drag must leave the angle at
        // exactly 0, just like the wobble of 6 pixels.
        EXPECT_EQ(model->transform()->eulerAngles().y != 0, c.move.x > 12) << c.what;
        EXPECT_NEAR(model->transform()->position().y, c.move.y > 12 ? c.move.y * 0.01f : 0, 1e-4f) << c.what;
        // Removes the model before the next case puts another at the same place, where the old
        // part could take the tap.
        Object::DestroyImmediate(model);
    }
}

} // namespace
