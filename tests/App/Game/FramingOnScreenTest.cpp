/*
 * Photographs the running game to prove that a lifted model never slips under the interface or off
 * the screen. For each scene, window shape and direction, the scene is first loaded in this
 * process to find the grip point and the free area. A drag script made from these is then played
 * by the game twice, on the shipped resources and on the copy with hidden renderers that SetUp
 * prepares. The two pictures are compared pixel by pixel, and the differences are held against the
 * free area.
 */
#include "GameRun.h"

#include "../AppTest.h"
#include "App/AppResources.h"
#include "App/FrameModel.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/Rendering/Texture2D.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

// Every model lifted to the top and to the bottom of its range, in a wide and in a tall
// window, photographed twice: as shipped, and with the model's renderers casting their shadow
// only (its shapes, and so the drag and the shadow, unchanged). Where the two pictures differ is
// where the model shows; all of it must lie in the part of the screen the interface leaves free.
class FramingOnScreenTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display";
        namespace fs = std::filesystem;
        // Only this copy is edited; the shipped resources serve for the other picture.
        fs::copy(AppResourcesRoot(), hidden, fs::copy_options::recursive);
        for (const char* scene : {"Car", "Robot", "Rocket"}) {
            const std::string path = hidden + "/" + scene + ".scene.json";
            std::ifstream in(path);
            nlohmann::json document = nlohmann::json::parse(in);
            in.close();
            // In each of these scenes the model's top-level object has the scene's own name, and
            // only that object and what hangs below it are hidden.
            for (nlohmann::json& object : document["objects"])
                if (object["fields"].value("name", "") == scene)
                    HideRenderers(object);
            Testing::WriteFile(path, document.dump());
        }
    }
    static void HideRenderers(nlohmann::json& object)
    {
        for (nlohmann::json& component : object["components"])
            if (component.value("type", "") == "Engine.MeshRenderer")
                component["fields"]["shadowCastingMode"] = "ShadowsOnly";
        // A model is a tree of parts, so the children are treated too; one part left visible would
        // look the same in both pictures and go unchecked.
        if (object.contains("children"))
            for (nlohmann::json& child : object["children"])
                HideRenderers(child);
    }
    // Returns null when no window could be opened, which the caller turns into a skip. Any other
    // failure of the run is recorded here, with the game's output.
    std::unique_ptr<Texture2D> Shot(const std::string& resources, const std::string& scene, Vector2 size,
                                    const std::string& script)
    {
        // The counter goes up once per shot and names both the picture and the data directory, so
        // nothing saved by one run reaches the next.
        const std::string png = out.path() + "/shot" + std::to_string(++shots) + ".png";
        const std::string suppressions = out.path() + "/leaks.supp";
        Testing::WriteFile(suppressions, "leak:libdbus-1.so\n");
        const std::string window = fmt::format("{}x{}", size.x, size.y);
        const GameRun::Result r =
            GameRun::Run({"--scene", scene, "--frames", "36", "--window", window, "--input", script, "--screenshot",
                          png, "--resources", resources, "--data-dir", out.path() + "/data" + std::to_string(shots)},
                         /*keepDisplay=*/true, {"LSAN_OPTIONS=suppressions=" + suppressions});
        if (r.status != 0 && r.output.find("could not be opened") != std::string::npos)
            return nullptr;
        EXPECT_EQ(r.status, 0) << r.output;
        return Texture2D::LoadPng(png);
    }
    Testing::TempDir out;
    std::string hidden = out.path() + "/Hidden";
    int shots = 0;
};

TEST_F(FramingOnScreenTest, EveryModelStaysWholeAndClearOfTheInterfaceAtBothEndsOfItsLift)
{
    // Three scenes, two window shapes and two directions make 12 combinations, each with two runs
    // of the game.
    for (const char* scene : {"Car", "Robot", "Rocket"})
        for (const Vector2 size : {Vector2(1280, 720), Vector2(720, 1280)})
            for (const float lift : {1.0f, -1.0f}) {
                const std::string what = fmt::format("{} at {}x{}, lifted {}", scene, size.x, size.y,
                                                     lift > 0 ? "to the top" : "to the bottom");
                // Where to take hold of the model in this window shape, from the scene itself.
                Screen::SetSize(static_cast<int32_t>(size.x), static_cast<int32_t>(size.y));
                ASSERT_TRUE(runtime().LoadSceneNow(scene)) << log().Dump();
                Step();
                GameObject* model = GameObject::Find(scene);
                ASSERT_NE(model, nullptr);
                const Vector3 p = Camera::main()->WorldToScreenPoint(model->transform()->position());
                const Vector2 grip(std::round(p.x), std::round(p.y));
                // If the grip missed the model, the drag would move nothing and the pictures would
                // show it at rest.
                ASSERT_EQ(PointerEvents::PickObject(grip), model) << what;
                const Rect view = Camera::main()->GetComponent<FrameModel>()->view();

                nlohmann::json events = nlohmann::json::array();
                // Pressed at 0.2 s, then ten moves of 40 pixels, 0.03 s apart: the pointer ends
                // 400 pixels away at 0.5 s. It is not released, so the picture is taken with the
                // model still held.
                events.push_back({{"time", 0.2}, {"type", "pointerDown"}, {"x", grip.x}, {"y", grip.y}});
                for (int step = 1; step <= 10; ++step)
                    events.push_back({{"time", 0.2 + 0.03 * step},
                                      {"type", "pointerMove"},
                                      {"x", grip.x},
                                      {"y", grip.y + lift * 40.0f * static_cast<float>(step)}});
                const std::string script = out.path() + "/lift.json";
                Testing::WriteFile(script, events.dump());

                const auto shown = Shot(AppResourcesRoot(), scene, size, script);
                if (!shown)
                    GTEST_SKIP() << "no window or GL context";
                const auto without = Shot(hidden, scene, size, script);
                // The first shot has shown that a window can be opened, so a missing second
                // picture is a failure and not a reason to skip.
                ASSERT_TRUE(shown && without) << what;
                // The free area is scaled by the requested size, so a window of another size would
                // put its edges in the wrong place.
                ASSERT_EQ(shown->width(), static_cast<int32_t>(size.x)) << what;
                ASSERT_EQ(shown->height(), static_cast<int32_t>(size.y)) << what;

                int differing = 0, outside = 0;
                // The view is given in fractions of the screen. With x = 0.25 and width = 0.5 in a
                // 1280 pixel window it covers 320 to 960, and the 2 pixels of tolerance make that
                // 318 to 962.
                const float x0 = view.x * size.x - 2, x1 = (view.x + view.width) * size.x + 2;
                const float y0 = view.y * size.y - 2, y1 = (view.y + view.height) * size.y + 2;
                for (int32_t y = 0; y < shown->height(); ++y)
                    for (int32_t x = 0; x < shown->width(); ++x) {
                        const Color a = shown->GetPixel(x, y), b = without->GetPixel(x, y);
                        // The channel that differs most decides, and differences under 6 of 255
                        // levels are taken as rendering noise.
                        if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 6.0f / 255)
                            continue;
                        ++differing;
                        const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
                        outside += fx < x0 || fx > x1 || fy < y0 || fy > y1;
                    }
                // Without this, two identical pictures would pass, since no differing pixel could
                // then lie outside.
                EXPECT_GT(differing, 5000) << what << ": the model is on screen";
                EXPECT_EQ(outside, 0) << what << ": pixels of the model outside the free part of the screen";
            }
}

} // namespace
