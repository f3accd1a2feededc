/*
 * Checks that a UI which has stopped changing still gets later changes into its draw records.
 * SetUp installs a recording renderer, builds a badge with a shadow and a second picture, and
 * steps until the scene is steady. The tests then make a change, step three frames and read the
 * last frame's records after each one. Records are picked by their place in the draw order, which
 * here follows the order of creation, with a shadow before its own picture.
 */
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Shadow.h"
#include "Engine/UI/Text.h"

#include "UITest.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

using namespace Engine;

namespace {

// A steady UI is not sent to the recording back-end again; whatever changes must still reach
// its records, in every later frame.
class SteadyDrawTest : public UITesting::UITest {
protected:
    void SetUp() override
    {
        // The runtime and canvas used by the rest of this method come from the base, so it has to
        // run first.
        UITest::SetUp();
        auto backend = std::make_unique<NullRenderer>();
        // The move below gives the renderer away, so the raw pointer for reading its records is
        // taken before it.
        renderer = backend.get();
        RenderSystem::Install(std::move(backend));
        texture = static_cast<Texture2D*>(runtime().AdoptObject(std::make_unique<Texture2D>(8, 8)));
        texture->SetName("Tiles");
        sprite = static_cast<Sprite*>(runtime().AdoptObject(Sprite::Create(texture, {}, {0.5f, 0.5f}, 100)));
        badge = Picture("Badge", {100, 40}, {10, 20});
        badge->SetSprite(Ref<Sprite>(sprite));
        shadow = badge->gameObject()->AddComponent<Shadow>();
        other = Picture("Other", {30, 30}, {-100, 0});
        // Lets the scene settle, so that a test's first change meets a UI that is already steady.
        Step(4);
    }

    // A missing draw makes at() throw instead of reading past the end of the records.
    const DrawRecord& Drawn(size_t i) const { return renderer->lastFrame().draws.at(i); }

    NullRenderer* renderer = nullptr;
    Texture2D* texture = nullptr;
    Sprite* sprite = nullptr;
    Image* badge = nullptr;
    Shadow* shadow = nullptr;
    Image* other = nullptr;
};

} // namespace

TEST_F(SteadyDrawTest, ChangesToASteadyUiReachTheRecordsOfEveryLaterFrame)
{
    // Draws: the badge's shadow, the badge, the other picture.
    ASSERT_EQ(renderer->lastFrame().objects(), (std::vector<std::string>{"Badge", "Badge", "Other"}));
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void()> check;
    };
    // The rows share one scene and their changes add up, so their order matters: "Medal" from the
    // renaming row is expected again further down, and the fill row replaces the sliced type,
    // which brings the badge back to one quad and one shadow.
    const Case cases[] = {
        {"a colour", [&] { badge->SetColor(Color(1, 0, 0, 1)); },
         [&] { EXPECT_EQ(Drawn(1).color, Color(1, 0, 0, 1)); }},
        {"a tint", [&] { other->CrossFadeColor(Color(0, 0, 1, 1), 0, true, true); },
         [&] { EXPECT_EQ(Drawn(2).color, Color(0, 0, 1, 1)); }},
        {"an object's name", [&] { badge->gameObject()->SetName("Medal"); },
         [&] {
             EXPECT_EQ(Drawn(0).object, "Medal");
             EXPECT_EQ(Drawn(1).object, "Medal");
         }},
        {"a texture's name", [&] { texture->SetName("Bricks"); }, [&] { EXPECT_EQ(Drawn(1).texture, "Bricks"); }},
        {"a place",
         [&] {
             other->rectTransform()->SetAnchoredPosition({-200, 50});
         },
         [&] {
             // The canvas centre is at 400, 300, so an offset of -200, 50 puts the picture at 200,
             // 350.
             EXPECT_FLOAT_EQ(Drawn(2).model[3].x, 200.0f);
             EXPECT_FLOAT_EQ(Drawn(2).model[3].y, 350.0f);
         }},
        {"an effect's setting",
         [&] {
             shadow->SetEffectDistance({5, -5});
         },
         [&] {
             // Draw 0 is the shadow and draw 1 the badge, so the difference is the effect distance
             // alone, wherever the badge stands.
             EXPECT_FLOAT_EQ(Drawn(0).model[3].x - Drawn(1).model[3].x, 5.0f);
             EXPECT_FLOAT_EQ(Drawn(0).model[3].y - Drawn(1).model[3].y, -5.0f);
         }},
        {"a sliced image's sprite border",
         [&] {
             badge->SetType(Image::Type::Sliced);
             Step(3); // steady again, unsliced: the sprite has no border yet
             sprite->SetBorder({2, 2, 2, 2});
         },
         [&] { EXPECT_EQ(renderer->lastFrame().draws.size(), 2u * 9 + 1) << "nine slices and their shadows"; }},
        {"a fill",
         [&] {
             // A horizontal fill of one half also shows only half of the texture's width, which is
             // what the check reads.
             badge->SetType(Image::Type::Filled);
             badge->SetFillMethod(Image::FillMethod::Horizontal);
             badge->SetFillAmount(0.5f);
         },
         [&] { EXPECT_FLOAT_EQ(Drawn(1).uvScale.x, 0.5f); }},
        {"an effect switched off", [&] { shadow->SetEnabled(false); },
         [&] {
             EXPECT_EQ(renderer->lastFrame().objects(), (std::vector<std::string>{"Medal", "Other"}));
         }},
        {"an element switched off", [&] { badge->gameObject()->SetActive(false); },
         [&] { EXPECT_EQ(renderer->lastFrame().objects(), (std::vector<std::string>{"Other"})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Three frames: the change must land in both of the renderer's record buffers.
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            Step();
            // Checked in every frame, because a buffer still holding the old record would show it
            // only in some of them.
            c.check();
        }
    }
}

TEST_F(SteadyDrawTest, ANewTextReachesTheRecordsOfEveryLaterFrame)
{
    if (!std::filesystem::exists(Font::PathFor("", false, false)))
        GTEST_SKIP() << "no DejaVu fonts at " << Font::Folder();
    auto* label = Rect("Price", {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 30})->gameObject()->AddComponent<Text>();
    label->SetText("x10");
    Step(4);
    // The label is the last object created under the canvas, so its text is the last draw. The
    // record names the texture after the string, which makes an outdated picture visible here.
    ASSERT_EQ(renderer->lastFrame().draws.back().texture, "Text:x10");
    label->SetText("x20");
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_EQ(renderer->lastFrame().draws.back().texture, "Text:x20") << frame;
    }
}
