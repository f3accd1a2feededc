/*
 * Loads the game's own scene files and checks that they fit together: sounds on buttons, materials
 * on parts, calls wired to the right methods, and tap shapes that match what is drawn. Load brings
 * in one scene and fails on errors in the log, and All lists its objects for checks that cover the
 * whole scene. The tap tests turn a point in the world into a screen position and ask which object
 * a pointer there would pick. A designer's edit to a scene can therefore fail these tests without
 * any code having changed.
 */
#include "App/ChangeMultiMaterialsButton.h"
#include "App/ClickObjectToChangeColor.h"
#include "App/ColorPickerItems.h"
#include "App/MoveObjectYAxis.h"
#include "App/Plugins/ButtonSoundsEditor/ButtonClickSound.h"
#include "App/RotateObject.h"
#include "Brantel/GameStructure/GameManager.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Button.h"

#include "AppTest.h"

using namespace Engine;

namespace {

// The game's own scene files, as shipped: they load cleanly and hold what the game promises.
class SceneFilesTest : public AppTest {
protected:
    // Errors are counted after one frame, so those raised while components start are caught as
    // well as those from reading the file. The log is cleared first, so that a scene isn't blamed
    // for the one before it.
    void Load(const std::string& name)
    {
        log().Clear();
        ASSERT_TRUE(runtime().LoadSceneNow(name)) << log().Dump();
        Step();
        EXPECT_EQ(log().Count(LogType::Error) + log().Count(LogType::Exception), 0) << name << ":\n" << log().Dump();
    }
    // Lists every object under the active scene's roots, each parent ahead of its children.
    static std::vector<GameObject*> All()
    {
        std::vector<GameObject*> out;
        // Held in a std::function because a lambda has no name of its own to call itself by.
        std::function<void(GameObject*)> walk = [&](GameObject* go) {
            out.push_back(go);
            for (int32_t i = 0; i < go->transform()->childCount(); ++i)
                walk(go->transform()->GetChild(i)->gameObject());
        };
        for (GameObject* root : Runtime::Current()->activeScene().GetRootGameObjects())
            walk(root);
        return out;
    }
};

TEST_F(SceneFilesTest, EverySceneLoadsCleanlyAndClicksOnEveryButton)
{
    for (const char* name : {"Splash", "Menu", "Car", "Robot", "Rocket"}) {
        Load(name);
        EXPECT_TRUE(Brantel::GameStructure::GameManager::IsActive()) << name;
        for (GameObject* go : All())
            if (go->GetComponent<Button>()) {
                auto* sound = go->GetComponent<Assets::Plugins::ButtonSoundsEditor::ButtonClickSound>();
                ASSERT_NE(sound, nullptr) << name << ": " << go->GetPath() << " has no click sound";
                // Both references have to be set: a click sound component with no source or no
                // clip would load without being noticed here otherwise.
                EXPECT_TRUE(sound->AudioSource && sound->ClickSound) << name << ": " << go->GetPath();
            }
    }
}

TEST_F(SceneFilesTest, EachModelHasTappablePartsAPaletteAndTheDragComponents)
{
    for (const char* name : {"Car", "Robot", "Rocket"}) {
        Load(name);
        GameObject* model = GameObject::Find(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_NE(model->GetComponent<RotateObject>(), nullptr) << name;
        EXPECT_NE(model->GetComponent<MoveObjectYAxis>(), nullptr) << name;
        EXPECT_NE(model->GetComponent<Collider>(), nullptr) << name;

        int tappable = 0;
        // Goes through the model's direct children, and each of them has to be a tappable part. A
        // purely decorative child would fail the test at once.
        for (int32_t i = 0; i < model->transform()->childCount(); ++i) {
            GameObject* part = model->transform()->GetChild(i)->gameObject();
            auto* click = part->GetComponent<ClickObjectToChangeColor>();
            ASSERT_NE(click, nullptr) << part->GetPath();
            EXPECT_NE(part->GetComponent<Collider>(), nullptr) << part->GetPath();
            EXPECT_GE(click->materials.size(), 3u) << part->GetPath();
            EXPECT_LE(click->materials.size(), 5u) << part->GetPath();
            for (const auto& material : click->materials)
                EXPECT_TRUE(material) << part->GetPath() << ": a material did not load";
            // Each tap must show a change a child sees at once: neighbours (and the last and
            // the first) differ clearly in colour.
            for (size_t m = 0; m < click->materials.size(); ++m) {
                const Material* a = click->materials[m].get();
                // The remainder pairs the last material with the first, since a tap on the last
                // one wraps around. With 4 materials the pairs are 0-1, 1-2, 2-3 and 3-0.
                const Material* b = click->materials[(m + 1) % click->materials.size()].get();
                // A missing material has already been reported by the loop above, so the pair is
                // skipped here.
                if (!a || !b)
                    continue;
                const Color ca = a->color(), cb = b->color();
                // Straight-line distance between the two colours in red, green and blue, leaving
                // out alpha. Black to white is about 1.73, and greys of 0.5 and 0.6 are about 0.17
                // apart, which is too close.
                const float distance = std::hypot(ca.r - cb.r, ca.g - cb.g, ca.b - cb.b);
                EXPECT_GE(distance, 0.3f) << part->GetPath() << ": " << a->name() << " then " << b->name();
            }
            ++tappable;
        }
        EXPECT_GE(tappable, 6) << name;

        auto* picker = model->GetComponent<ColorPickerItems>();
        ASSERT_NE(picker, nullptr) << name;
        // The swatch loop below runs over the same 61 positions, so a change in the palette's size
        // has to be made in both places and in the scenes.
        ASSERT_EQ(picker->BodyColorMat.size(), 61u) << name;
        for (const auto& material : picker->BodyColorMat)
            EXPECT_TRUE(material) << name << ": a palette material did not load";

        // Swatch N calls ItemN on the model and shows palette colour N.
        for (int n = 0; n < 61; ++n) {
            GameObject* swatch = GameObject::Find("Canvas/Palette/Viewport/Content/Swatch" + std::to_string(n));
            ASSERT_NE(swatch, nullptr) << name << " swatch " << n;
            const auto& calls = swatch->GetComponent<Button>()->onClick.calls();
            // Exactly one call, because a second would run another action on the same press.
            ASSERT_EQ(calls.size(), 1u) << name << " swatch " << n;
            EXPECT_EQ(calls[0].target.get(), model) << name << " swatch " << n;
            EXPECT_EQ(calls[0].method, "Item" + std::to_string(n)) << name << " swatch " << n;
        }

        int finishButtons = 0;
        for (GameObject* go : All())
            if (auto* finish = go->GetComponent<ChangeMultiMaterialsButton>()) {
                ++finishButtons;
                // The finish button has to change the body, which is the renderer on the model
                // itself and not on one of its parts.
                EXPECT_EQ(finish->Rend.get(), model->GetComponent<Renderer>()) << name;
                EXPECT_GE(finish->materials.size(), 3u) << name;
            }
        EXPECT_EQ(finishButtons, 1) << name;

        const auto& back = GameObject::Find("Canvas/BackButton")->GetComponent<Button>()->onClick.calls();
        ASSERT_EQ(back.size(), 1u) << name;
        EXPECT_EQ(back[0].method, "ShowAds");
        // The argument is read as a string, and std::get throws if the scene stored another type
        // there.
        EXPECT_EQ(std::get<std::string>(back[0].argument), "Menu");
    }
}

// A tap lands on the part drawn under the finger: just above and diagonally beside a wheel's
// disc is the body, at its centre the wheel.
TEST_F(SceneFilesTest, AWheelsTapShapeIsItsDisc)
{
    Load("Car");
    GameObject* car = GameObject::Find("Car");
    ASSERT_NE(car, nullptr);
    for (const char* name : {"WheelFrontLeft", "WheelBackLeft"}) {
        GameObject* wheel = GameObject::Find(std::string("Car/") + name);
        ASSERT_NE(wheel, nullptr) << name;
        const Vector3 centre = wheel->transform()->position();
        const Vector3 right = car->transform()->TransformDirection({1, 0, 0});
        const float radius = 0.4f;
        // Gives the name of what a pointer would pick at a point set off from the wheel's centre,
        // measured in world units.
        auto pick = [&](Vector3 offset) {
            const Vector3 p = Camera::main()->WorldToScreenPoint(centre + offset);
            GameObject* hit = PointerEvents::PickObject({p.x, p.y});
            return hit ? hit->name() : std::string("nothing");
        };
        EXPECT_EQ(pick({0, 0, 0}), wheel->name()) << name;
        EXPECT_EQ(pick({0, radius * 0.8f, 0}), wheel->name()) << name << ": near the top of the disc";
        // 1.15 * 0.4 = 0.46 is just outside the disc, while the check before it, at 0.32, is just
        // inside.
        EXPECT_EQ(pick({0, radius * 1.15f, 0}), car->name()) << name << ": just above the disc";
        // The point is 0.328 to the side and 0.328 up, which is about 0.46 from the centre and so
        // off the disc. It would still lie inside a square around the disc, so a box as tap shape
        // fails here where it would pass at the top.
        for (float side : {-1.0f, 1.0f})
            EXPECT_EQ(pick(right * (side * radius * 0.82f) + Vector3(0, radius * 0.82f, 0)), car->name())
                << name << ": beside the top of the disc";
    }
}

// Each part takes the taps on what is drawn of it, from end to end, and nothing hidden steals them:
// the engine's cylinders and capsules are twice as tall as their scale says, and only the top of
// the rocket's nose shows above its body.
TEST_F(SceneFilesTest, TapShapesFitWhatIsDrawn)
{
    // One point in one scene and the object that has to take the tap there.
    struct Case {
        const char* scene;
        const char* object; // the point is this object's centre plus `offset`
        // In world units along the world's axes, whatever way the object is turned.
        Vector3 offset;
        // The bare object name, not its path, because it is compared with the name of the object
        // that was hit.
        const char* picked;
    };
    const Case cases[] = {
        {"Robot", "Robot/LegLeft", {0, -0.28f, 0}, "LegLeft"},
        {"Robot", "Robot/ArmRight", {0, 0.45f, 0}, "ArmRight"},
        {"Robot", "Robot/FootLeft", {0, 0, 0}, "FootLeft"},
        {"Robot", "Robot/HandRight", {0, 0, 0}, "HandRight"},
        {"Rocket", "Rocket/BandTop", {0, 0, 0}, "BandTop"},
        {"Rocket", "Rocket", {0, 1.2f, 0}, "Rocket"},
        {"Rocket", "Rocket", {0, -1.25f, 0}, "Rocket"},
        {"Rocket", "Rocket/Nose", {0, 0.25f, 0}, "Nose"},
        {"Car", "Car/Roof", {0, 0, 0}, "Roof"},
        {"Car", "Car/BumperFront", {0, 0, 0}, "BumperFront"},
    };
    for (const Case& c : cases) {
        Load(c.scene);
        GameObject* object = GameObject::Find(c.object);
        ASSERT_NE(object, nullptr) << c.object;
        // Depends on the scene's main camera, so moving the camera can change which object covers
        // the point.
        const Vector3 p = Camera::main()->WorldToScreenPoint(object->transform()->position() + c.offset);
        GameObject* hit = PointerEvents::PickObject({p.x, p.y});
        EXPECT_EQ(hit ? hit->name() : std::string("nothing"), c.picked)
            << c.object << " + " << c.offset.x << "," << c.offset.y << "," << c.offset.z;
    }
}

} // namespace
