/*
 * Paints the shipped car scene, leaves it, and checks that the painting is back when the scene is
 * opened again, also after the runtime has been restarted. The helpers look objects up by path on
 * each call, because a scene load replaces the objects and a reference kept from before it would
 * dangle. Paint and ExpectPainted belong together: a change to the steps in one needs the matching
 * change in the other. Other tests write stored values directly, or clear them, and then reopen
 * the scene.
 */
#include "App/ChangeMultiMaterialsButton.h"
#include "App/ClickObjectToChangeColor.h"
#include "App/ColorPickerItems.h"
#include "App/RememberPainting.h"
#include "Engine/Preferences/PlayerPrefs.h"

#include "AppTest.h"

using namespace Engine;

namespace {

// The shipped car scene, painted, left and opened again (and after a restart).
class RememberPaintingTest : public AppTest {
protected:
    // A failed load ends this helper but not the test that called it, since a fatal assertion
    // returns from the current function alone.
    void Open(const char* scene = "Car")
    {
        ASSERT_TRUE(runtime().LoadSceneNow(scene)) << log().Dump();
        Step();
    }
    // Gives an empty string when the object, its renderer or its material is missing, so a wrong
    // path shows up as a failed comparison and not as a crash.
    static std::string Shown(const std::string& path)
    {
        GameObject* go = GameObject::Find(path);
        if (!go || !go->GetComponent<Renderer>() || !go->GetComponent<Renderer>()->sharedMaterial())
            return "";
        return go->GetComponent<Renderer>()->sharedMaterial()->name();
    }
    static ClickObjectToChangeColor& Part(const std::string& path)
    {
        return *GameObject::Find(path)->GetComponent<ClickObjectToChangeColor>();
    }
    static ChangeMultiMaterialsButton& Finish()
    {
        return *GameObject::Find("Canvas/FinishButton")->GetComponent<ChangeMultiMaterialsButton>();
    }
    static RememberPainting& Memory() { return *GameObject::Find("Car")->GetComponent<RememberPainting>(); }
    // Leaves a different trace in each kind of stored value: the cabin two steps on (index 1 to
    // 3), one wheel one step on, the body's finish at 2, and a palette colour on top of that
    // finish.
    void Paint()
    {
        Part("Car/Cabin").ChangeColor();
        Part("Car/Cabin").ChangeColor();
        Part("Car/WheelBackLeft").ChangeColor();
        Finish().buttonPressed(); // the body's second finish, then a palette colour over it
        // Ends the frame in which the finish changed, so the colour clearly comes later and is the
        // one the body should show.
        Step();
        GameObject::Find("Car")->GetComponent<ColorPickerItems>()->Item5();
        Step();
    }
    void ExpectPainted()
    {
        EXPECT_EQ(Shown("Car/Cabin"), "Charcoal");
        EXPECT_EQ(Part("Car/Cabin").index, 3) << "the next tap carries on from the stored finish";
        EXPECT_EQ(Shown("Car/WheelBackLeft"), Part("Car/WheelBackLeft").materials[1]->name());
        EXPECT_EQ(Shown("Car/WheelFrontLeft"), Part("Car/WheelFrontLeft").materials[0]->name()) << "untouched";
        // The suffix shows that the palette colour sits on the renderer's own copy of a material,
        // while the finish index below is still remembered underneath.
        EXPECT_EQ(Shown("Car"), "Tangerine (Instance)");
        EXPECT_EQ(Finish().index, 2);
    }
};

TEST_F(RememberPaintingTest, APaintingComesBackOnTheNextVisitAndAfterARestart)
{
    Open();
    Paint();
    Open("Menu");
    Open();
    ExpectPainted();

    RestartRuntime();
    Open();
    ExpectPainted();
}

// Finish and colour both change the body, so what counts is which came last. Here the finish is
// pressed again after the colour: index 2 becomes 3, and the third material, at position 2, must
// win on reopening.
TEST_F(RememberPaintingTest, TheLastOfFinishAndColourIsWhatTheBodyShows)
{
    Open();
    Paint();
    Finish().buttonPressed(); // over the colour: the third finish
    Step();
    Open();
    EXPECT_EQ(Shown("Car"), Finish().materials[2]->name());
    EXPECT_EQ(Finish().index, 3);
}

TEST_F(RememberPaintingTest, StartingAfreshBringsBackTheDesignersMaterialsForGood)
{
    Open();
    // Copied as text before painting, so the names can still be compared after the objects are
    // gone.
    const std::string cabin = Shown("Car/Cabin"), body = Shown("Car");
    Paint();
    Memory().StartAfresh();
    EXPECT_EQ(Shown("Car/Cabin"), cabin);
    EXPECT_EQ(Shown("Car"), body);
    EXPECT_EQ(Part("Car/Cabin").index, 1);
    EXPECT_EQ(Finish().index, 1);
    Step();
    // Checked a frame after the reset: the keys must stay gone and not be written again from the
    // state now showing.
    EXPECT_FALSE(PlayerPrefs::HasKey(Memory().PartKey(Part("Car/Cabin"))));
    EXPECT_FALSE(PlayerPrefs::HasKey(Memory().ColourKey()));

    RestartRuntime();
    Open();
    EXPECT_EQ(Shown("Car/Cabin"), cabin);
    EXPECT_EQ(Shown("Car"), body);
}

TEST_F(RememberPaintingTest, StoredValuesOutsideTheListsAreIgnored)
{
    Open();
    const std::string cabin = Shown("Car/Cabin"), body = Shown("Car");
    // Values that no visit could have stored: 99 is far past a part's list, -4 is below it, and 61
    // is one past the palette, whose positions run from 0 to 60. Each must leave the designer's
    // material and index 1 in place.
    PlayerPrefs::SetInt(Memory().PartKey(Part("Car/Cabin")), 99);
    PlayerPrefs::SetInt(Memory().FinishKey(), -4);
    PlayerPrefs::SetInt(Memory().ColourKey(), 61);
    Open();
    EXPECT_EQ(Shown("Car/Cabin"), cabin);
    EXPECT_EQ(Part("Car/Cabin").index, 1);
    EXPECT_EQ(Shown("Car"), body);
    EXPECT_EQ(Finish().index, 1);
}

TEST_F(RememberPaintingTest, EachModelKeepsItsOwnPainting)
{
    Open();
    Paint();
    Open("Robot");
    GameObject* robot = GameObject::Find("Robot");
    ASSERT_NE(robot, nullptr);
    // No palette colour has been picked on the robot, although the car has one stored.
    EXPECT_EQ(robot->GetComponent<ColorPickerItems>()->picked, -1);
    EXPECT_EQ(robot->GetComponent<Renderer>()->sharedMaterial()->name(), "Chrome");
}

} // namespace
