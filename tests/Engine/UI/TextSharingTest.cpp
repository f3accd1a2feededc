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
    const std::vector<uint8_t> shared = Picture(b)->pixels();

    Object::DestroyImmediate(a->gameObject());
    Object::DestroyImmediate(b->gameObject());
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
    EXPECT_LE(TextRasterCache::Size(), before + 2 * TextRasterCache::kKeptUnused + 1);
    EXPECT_EQ(label->lines(),
              std::vector<std::string>{"Score " + std::to_string(5 * TextRasterCache::kKeptUnused - 1)});
}
