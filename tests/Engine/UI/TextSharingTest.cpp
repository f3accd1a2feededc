/*
 * Checks the cache through which text labels share their rendered pictures. The tests take a
 * label's texture from BuildQuads and compare addresses: the same address means a shared or reused
 * picture, a different one a separate picture. They also read the cache's size in pictures and in
 * bytes, to see that pictures which no label holds are kept only up to a bound. Each test is
 * skipped when the default font file does not exist.
 */
#include "Engine/UI/Font.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextRaster.h"

#include "UITest.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace Engine;
using namespace UITesting;

namespace {

class TextSharingTest : public UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // The cache is static and outlives a single test, so pictures left by an earlier one could
        // otherwise be found again or counted.
        TextRasterCache::DropUnused();
    }

    Text* Label(const char* name, Vector2 size, const std::string& text, int32_t fontSize = 20)
    {
        RectTransform* rt = Rect(name, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
        auto* label = rt->gameObject()->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        return label;
    }

    // Hides UITest::Picture, so within this fixture the name means a label's texture and not a new
    // image. A label without quads gives null, and two nulls would compare as equal, hence the
    // null checks in the tests.
    static const Texture2D* Picture(const Text* text)
    {
        const auto quads = text->BuildQuads();
        return quads.empty() ? nullptr : quads[0].texture;
    }

    static bool HaveFonts() { return std::filesystem::exists(Font::PathFor("", false, false)); }
};

} // namespace

TEST_F(TextSharingTest, EqualLabelsShareOnePictureAndAnyShapingDifferenceGetsItsOwn)
{
    if (!HaveFonts())
        GTEST_SKIP() << "no DejaVu fonts";
    Text* a = Label("A", {160, 32}, "Play");
    Text* b = Label("B", {160, 32}, "Play");
    a->SetColor(Color::red());
    const Texture2D* shared = Picture(a);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(Picture(b), shared) << "the colour is applied when drawing, not in the picture";
    EXPECT_EQ(a->lines(), b->lines());

    Text* bigger = Label("Bigger", {160, 32}, "Play", 24);
    // One pixel more in width is enough for a separate picture, even with the same text and font
    // size.
    Text* wider = Label("Wider", {161, 32}, "Play");
    Text* bold = Label("Bold", {160, 32}, "Play");
    bold->SetFontStyle(FontStyle::Bold);
    Text* other = Label("Other", {160, 32}, "Quit");
    for (const Text* t : {bigger, wider, bold, other})
        EXPECT_NE(Picture(t), shared) << t->gameObject()->name();
}

TEST_F(TextSharingTest, ASharedPictureIsTheOneTheLabelWouldDrawAlone)
{
    if (!HaveFonts())
        GTEST_SKIP() << "no DejaVu fonts";
    Text* a = Label("A", {200, 60}, "Shared words\nover two lines");
    Text* b = Label("B", {200, 60}, "Shared words\nover two lines");
    ASSERT_NE(Picture(a), nullptr);
    ASSERT_EQ(Picture(b), Picture(a));
    // Copied by value, because the picture itself is dropped before the comparison.
    const std::vector<uint8_t> shared = Picture(b)->pixels();

    Object::DestroyImmediate(a->gameObject());
    Object::DestroyImmediate(b->gameObject());
    // Without this the new label could be handed the kept picture, and the test would compare a
    // picture with itself.
    TextRasterCache::DropUnused();
    Text* alone = Label("Alone", {200, 60}, "Shared words\nover two lines");
    ASSERT_NE(Picture(alone), nullptr);
    EXPECT_EQ(Picture(alone)->pixels(), shared);
}

TEST_F(TextSharingTest, ALabelChangingBackFindsItsEarlierPictureAndUnheldOnesAreBounded)
{
    if (!HaveFonts())
        GTEST_SKIP() << "no DejaVu fonts";
    Text* label = Label("Label", {160, 32}, "English");
    // Stays held only until the next text is drawn; from then on the cache alone keeps it.
    const Texture2D* english = Picture(label);
    label->SetText("Français");
    ASSERT_NE(Picture(label), english);
    label->SetText("English");
    EXPECT_EQ(Picture(label), english) << "kept for reuse while no label holds it";

    // A label cycling through many texts holds one picture; the rest are kept only up to a bound.
    const size_t before = TextRasterCache::Size();
    for (size_t i = 0; i < 5 * TextRasterCache::kKeptUnused; ++i) {
        label->SetText("Score " + std::to_string(i));
        ASSERT_NE(Picture(label), nullptr);
    }
    // Unheld pictures may pile up to twice the kept count before they are trimmed, and the 1 is
    // the picture the label holds. The loop makes five times the kept count, so the limit cannot
    // be met without trimming.
    EXPECT_LE(TextRasterCache::Size(), before + 2 * TextRasterCache::kKeptUnused + 1);
    EXPECT_EQ(label->lines(),
              std::vector<std::string>{"Score " + std::to_string(5 * TextRasterCache::kKeptUnused - 1)});
}

TEST_F(TextSharingTest, PicturesKeptForReuseAreBoundedInBytes)
{
    if (!HaveFonts())
        GTEST_SKIP() << "no DejaVu fonts";
    // Each picture is 800 x 200 pixels: a count bound alone would keep dozens of them.
    Text* label = Label("Banner", {800, 200}, "Banner 0", 40);
    ASSERT_NE(Picture(label), nullptr);
    const size_t picture = TextRasterCache::Bytes();
    ASSERT_GT(40 * picture, 2 * TextRasterCache::kKeptUnusedBytes) << "the texts below outgrow the bound";
    for (int i = 1; i <= 40; ++i) {
        label->SetText("Banner " + std::to_string(i));
        ASSERT_NE(Picture(label), nullptr);
        // One picture is the label's own; the unheld ones may exceed their byte bound by a quarter
        // and one more picture.
        EXPECT_LE(TextRasterCache::Bytes(), picture + TextRasterCache::kKeptUnusedBytes * 5 / 4 + picture)
            << "after " << i << " texts";
    }
    // Texts 0 to 40 make 41 pictures, so a smaller count shows that some were dropped.
    EXPECT_LT(TextRasterCache::Size(), 41u) << "the least recently used went";
    // The most recent unheld pictures are the ones kept.
    const Texture2D* last = Picture(label);
    // Each switch leaves the other picture unheld, so getting both addresses back shows that the
    // two latest were kept.
    label->SetText("Banner 39");
    const Texture2D* before = Picture(label);
    label->SetText("Banner 40");
    EXPECT_EQ(Picture(label), last);
    label->SetText("Banner 39");
    EXPECT_EQ(Picture(label), before);
}

TEST_F(TextSharingTest, AScaleAnimationKeepsNoInBetweenPictures)
{
    if (!HaveFonts())
        GTEST_SKIP() << "no DejaVu fonts";
    Text* animated = Label("Animated", {200, 40}, "Pop");
    Text* other = Label("Other", {200, 40}, "Steady");
    Text* twin = Label("Twin", {200, 40}, "Steady");
    ASSERT_NE(Picture(animated), nullptr);
    const Texture2D* steady = Picture(other);
    ASSERT_EQ(Picture(twin), steady);
    const size_t before = TextRasterCache::Size();

    // Every frame of the grow draws at a new scale; each picture left behind is gone at once.
    for (Text* label : {animated, twin})
        for (int frame = 0; frame <= 30; ++frame) {
            const float scale = 0.7f + 0.01f * static_cast<float>(frame);
            label->transform()->SetLocalScale({scale, scale, 1});
            ASSERT_NE(Picture(label), nullptr);
            // The extra picture is for the twin: once it draws at its own scale, the full-size one
            // stays because the other label holds it, so there are two where one was shared. The
            // animated label only swaps one picture for the next.
            EXPECT_LE(TextRasterCache::Size(), before + 1) << "frame " << frame;
        }
    EXPECT_EQ(Picture(other), steady) << "a picture another label still draws stays";
    // The loop's last scale, 0.7 + 0.01 * 30, can miss 1 by a rounding error, so the exact value
    // is set before expecting the full-size picture.
    twin->transform()->SetLocalScale({1, 1, 1});
    EXPECT_EQ(Picture(twin), steady);
}
