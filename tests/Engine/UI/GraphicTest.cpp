/*
 * Exercises the parts of the UI that turn a widget into something to draw: fonts opened by size,
 * text fitted and wrapped into its box, images filled by share, effect copies, and the order in
 * which a frame's draws are recorded. Most tests build a widget, set its properties and ask it
 * directly for its lines, fitted size or quads. Only the renderer test steps a frame and reads
 * back what was recorded. Tests that need real glyphs skip themselves when the font file is
 * absent.
 */
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Outline.h"
#include "Engine/UI/Text.h"

#include "UITest.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace Engine;
using namespace UITesting;

namespace {

class GraphicTest : public UITest {
protected:
    // Both anchors sit at the parent's centre, so size is the label's real width and height and
    // not a margin. The object takes the given name, which lets a test find it again with
    // GameObject::Find.
    Text* Label(const char* name, Vector2 size, const std::string& text)
    {
        RectTransform* rt = Rect(name, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
        auto* label = rt->gameObject()->AddComponent<Text>();
        label->SetText(text);
        return label;
    }
    // Tests that measure or draw real glyphs ask this first, so a machine without the fonts
    // reports them as skipped and not as failed.
    static bool HaveFonts() { return std::filesystem::exists(Font::PathFor("", false, false)); }
};

} // namespace

// Text at a changing scale asks for a new pixel size nearly every frame; the open fonts stay
// bounded, and a size in use keeps its font while others come and go.
TEST_F(GraphicTest, OpenFontsStayBoundedWhileTheSizeInUseStaysOpen)
{
    if (!HaveFonts())
        GTEST_SKIP() << "no DejaVu fonts at " << Font::Folder();
    // The pointer serves as the identity of the open font: as long as it stays open, asking for
    // the same size must return this very pointer.
    _TTF_Font* inUse = Font::Get("", 24, false, false);
    ASSERT_NE(inUse, nullptr);
    // Asks for three times as many sizes as may be open, starting at 100 so that none is 24. Each
    // of them is wanted once, while 24 is asked for again after every one. A cache that closed
    // whichever font was opened first would drop 24 here, so the choice has to go by recent use.
    for (int32_t size = 100; size < 100 + 3 * static_cast<int32_t>(Font::kMaxOpenFonts); ++size) {
        ASSERT_NE(Font::Get("", size, size % 2 == 0, false), nullptr) << size;
        EXPECT_EQ(Font::Get("", 24, false, false), inUse) << "the size in use was closed at " << size;
        EXPECT_LE(Font::OpenCount(), Font::kMaxOpenFonts);
    }
    // Equality and not just the bound: after this many different requests the cache must be full,
    // which shows that fonts are kept open between calls.
    EXPECT_EQ(Font::OpenCount(), Font::kMaxOpenFonts);
    // Measuring through the first pointer shows that the font still works after all the others
    // were closed, not merely that the address is the same.
    EXPECT_GT(Font::TextWidth(inUse, "Play"), 0);
}

// A missing file and one that is no font are each reported once, naming the file, however many
// sizes are asked for, and give nothing to draw with.
TEST_F(GraphicTest, UnreadableFontsAreReportedOnceAndGiveNoFont)
{
    Testing::TempDir dir;
    Testing::WriteFile(dir.path() + "/Broken.ttf", "not a font at all");
    // The value is copied before setenv runs, because a later setenv may invalidate what getenv
    // returned. Afterwards previous is only tested for null, which tells an unset variable from an
    // empty one.
    const char* previous = std::getenv("COLOURTOY_FONT_DIR");
    const std::string saved = previous ? previous : "";
    setenv("COLOURTOY_FONT_DIR", dir.path().c_str(), 1);
    for (const char* name : {"Broken", "Missing"}) {
        // 12 comes back after 13, so the requests cover a new size and a repeated one; three
        // failures must still leave a single error for each name.
        for (int32_t size : {12, 13, 12})
            EXPECT_EQ(Font::Get(name, size, false, false), nullptr) << name << " " << size;
        EXPECT_EQ(
            log().CountContaining(LogType::Error, "could not be opened from " + Font::PathFor(name, false, false)), 1)
            << log().Dump();
    }
    // Called while the variable still points at the temporary folder, so there is no font to draw
    // the label with.
    EXPECT_EQ(Font::RenderLabel("Play", 12, "label"), nullptr);
    // The environment belongs to the whole process, so later tests would look in the wrong folder
    // without this. The checks above are EXPECTs, which do not end the test, so this is reached
    // even when one of them fails.
    if (previous)
        setenv("COLOURTOY_FONT_DIR", saved.c_str(), 1);
    else
        unsetenv("COLOURTOY_FONT_DIR");
}

// Judges the chosen size by its neighbours, because glyph widths depend on the installed font: the
// chosen size must fit and the next larger one must not.
TEST_F(GraphicTest, BestFitPicksTheLargestSizeThatFitsWithinItsLimits)
{
    if (!HaveFonts())
        GTEST_SKIP() << "no DejaVu fonts at " << Font::Folder();
    struct Case {
        const char* text;
        Vector2 box;
        int32_t min, max;
    };
    const Case cases[] = {
        {"Play", {400, 200}, 10, 40}, // roomy: the maximum
        {"A rather long sentence that has to wrap", {160, 60}, 8, 60}, // tight: somewhere between
        {"Ünïcödé ✓ text that cannot fit at all", {20, 10}, 12, 30}, // hopeless: the minimum
    };
    for (const Case& c : cases) {
        // The text is also the object's name, which is how the checks after the loop find each
        // label again.
        Text* t = Label(c.text, c.box, c.text);
        t->SetResizeTextForBestFit(true);
        t->SetResizeTextMinSize(c.min);
        t->SetResizeTextMaxSize(c.max);
        // Lays the canvas out at once, so the label has its box before the fitted size is asked
        // for.
        Canvas::ForceUpdateCanvases();
        const int32_t chosen = t->fontSizeUsedForBestFit();
        EXPECT_GE(chosen, c.min) << c.text;
        EXPECT_LE(chosen, c.max) << c.text;
        // At the minimum nothing is asked about fitting: the third case ends at 12 although its
        // text overflows a 20 x 10 box. In the same way a size at the maximum may have room to
        // grow, as 40 has in the first case.
        if (chosen > c.min) {
            EXPECT_TRUE(t->FitsAt(chosen)) << c.text << " at " << chosen;
        }
        if (chosen < c.max) {
            EXPECT_FALSE(t->FitsAt(chosen + 1)) << c.text << " one size larger";
        }
    }
    Text* roomy = dynamic_cast<Text*>(GameObject::Find("Play")->GetComponent<Text>());
    EXPECT_EQ(roomy->fontSizeUsedForBestFit(), 40);
    Text* hopeless = GameObject::Find(cases[2].text)->GetComponent<Text>();
    EXPECT_EQ(hopeless->fontSizeUsedForBestFit(), 12);
    Text* tight = GameObject::Find(cases[1].text)->GetComponent<Text>();
    EXPECT_GT(tight->fontSizeUsedForBestFit(), 8);
    EXPECT_LT(tight->fontSizeUsedForBestFit(), 60);
    EXPECT_GT(tight->lines().size(), 1u) << "the tight text wraps";

    tight->SetResizeTextForBestFit(false);
    tight->SetFontSize(17);
    EXPECT_EQ(tight->fontSizeUsedForBestFit(), 17) << "without best fit the font size is used";
}

TEST_F(GraphicTest, WrappingBreaksAtSpacesAndLineBreaks)
{
    if (!HaveFonts())
        GTEST_SKIP() << "no DejaVu fonts";
    Text* t = Label("Wrapped", {120, 300}, "one two three four\nfive");
    t->SetFontSize(20);
    const auto lines = t->lines();
    // The part before the line break must wrap at least once in a width of 120, and "five" adds
    // the third line.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "five");
    // Where the breaks fall depends on the glyphs, so the lines are joined again with single
    // spaces. Getting the first part back whole shows that no word was split and that a break
    // drops only its space.
    std::string joined;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        joined += (i ? " " : "") + lines[i];
    EXPECT_EQ(joined, "one two three four");
    // The width no longer breaks lines now, but the line break in the text still does.
    t->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"one two three four", "five"}));
}

TEST_F(GraphicTest, FilledImagesShowTheirShare)
{
    Image* image = Picture("Bar", {100, 100});
    image->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int32_t origin;
        float amount;
        // Points are shares of the width and height, counted from the bottom-left. Horizontal with
        // origin 0 and 0.3 fills x from 0 to 0.3, so 0.2 is inside and 0.4 outside; origin 1 fills
        // from 0.7 to 1, so 0.8 is inside and 0.6 outside.
        Vector2 inside, outside;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
        {Image::FillMethod::Horizontal, 1, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
        {Image::FillMethod::Vertical, 0, 0.5f, {0.5f, 0.4f}, {0.5f, 0.6f}},
        // Radial from the bottom, clockwise: a quarter covers the lower-left part.
        {Image::FillMethod::Radial360, 0, 0.25f, {0.3f, 0.3f}, {0.7f, 0.3f}},
        {Image::FillMethod::Radial360, 0, 0.75f, {0.6f, 0.8f}, {0.7f, 0.3f}},
        {Image::FillMethod::Radial90, 0, 0.5f, {0.2f, 0.7f}, {0.7f, 0.2f}},
        {Image::FillMethod::Radial180, 0, 0.5f, {0.2f, 0.3f}, {0.8f, 0.3f}},
    };
    // One image serves all the cases, so each pass sets all three properties and keeps nothing
    // from the case before.
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        EXPECT_TRUE(image->IsFilledAt(c.inside)) << static_cast<int>(c.method) << " " << c.amount;
        EXPECT_FALSE(image->IsFilledAt(c.outside)) << static_cast<int>(c.method) << " " << c.amount;
    }

    // The drawn area matches the share.
    auto area = [&] {
        float sum = 0;
        // The first two diagonal entries are the quad's width and height as long as it is not
        // rotated; fabs keeps a mirrored quad from subtracting its area.
        for (const UIQuad& q : image->BuildQuads())
            sum += std::fabs(q.toWorld[0][0] * q.toWorld[1][1]);
        return sum;
    };
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.3f);
    // 0.3 of 100 x 100 is 3000.
    EXPECT_NEAR(area(), 3000, 1);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.5f);
    EXPECT_NEAR(area(), 5000, 100);
    // An empty fill gives no quads at all, and an amount above 1 is clamped, so 3 reads back as 1.
    image->SetFillAmount(0);
    EXPECT_TRUE(image->BuildQuads().empty());
    image->SetFillAmount(3);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(GraphicTest, ShadowAndOutlineDrawOffsetCopiesBehindTheGraphic)
{
    Image* image = Picture("Badge", {50, 50});
    image->SetColor(Color(1, 0, 0, 0.5f));
    auto* shadow = image->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectDistance({3, -4});
    shadow->SetEffectColor(Color(0, 0, 0, 0.8f));
    auto quads = image->BuildQuads();
    ASSERT_EQ(quads.size(), 2u);
    // Column 3 of the matrix is the position, so copy minus graphic is the effect distance: 3 to
    // the right and 4 down.
    EXPECT_NEAR(quads[0].toWorld[3].x - quads[1].toWorld[3].x, 3, 1e-4f);
    EXPECT_NEAR(quads[0].toWorld[3].y - quads[1].toWorld[3].y, -4, 1e-4f);
    EXPECT_NEAR(quads[0].color.a, 0.4f, 1e-5f) << "shadow alpha times the graphic's";
    EXPECT_EQ(quads[1].color, Color(1, 0, 0, 0.5f));

    // The shadow stays on the object but must add nothing while disabled, so the five quads are
    // the outline's four copies and the graphic.
    shadow->SetEnabled(false);
    image->gameObject()->AddComponent<Outline>()->SetEffectDistance({2, 2});
    quads = image->BuildQuads();
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[4].color, Color(1, 0, 0, 0.5f)) << "the graphic itself is drawn last";
}

TEST_F(GraphicTest, TheNullRendererRecordsUiOverTheCamerasInHierarchyOrder)
{
    // The render system takes ownership below; this pointer is only borrowed to read the records.
    auto* renderer = new NullRenderer();
    RenderSystem::Install(std::unique_ptr<RenderBackend>(renderer));
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    // Front is a child of Back, so the expected order is depth first: Back, its child, then the
    // sibling Last. Off is disabled and leaves no draw.
    Image* back = Picture("Back", {300, 300});
    Picture("Front", {100, 100}, {0, 0}, back->transform());
    Picture("Last", {10, 10});
    Picture("Off", {10, 10})->SetEnabled(false);
    Step();
    const FrameRecord& frame = renderer->lastFrame();
    ASSERT_EQ(frame.cameras.size(), 2u) << "one pass for the camera, one for the UI";
    EXPECT_EQ(frame.cameras[1].clearFlags, Camera::CameraClearFlags::Depth);
    EXPECT_EQ(frame.objects(), (std::vector<std::string>{"Back", "Front", "Last"}));
    // Back is 300 wide and centred on a screen 800 wide, so its matrix scales x by 300 and places
    // it at 400.
    EXPECT_NEAR(frame.draws[0].model[0][0], 300, 1e-3f);
    EXPECT_NEAR(frame.draws[0].model[3].x, 400, 1e-3f);
}

TEST_F(GraphicTest, TextIsRedrawnOnlyWhenSomethingThatShapesItChanges)
{
    if (!HaveFonts())
        GTEST_SKIP() << "no DejaVu fonts";
    Text* t = Label("Score", {200, 50}, "Score: 1");
    // Text rendered again lands in a new texture with a new instance id, so comparing ids reveals
    // a redraw. 0 means there was nothing to draw, which is why the first id is checked against
    // it.
    auto textureId = [&] {
        const auto quads = t->BuildQuads();
        return quads.empty() || !quads[0].texture ? 0 : quads[0].texture->GetInstanceID();
    };
    const int32_t first = textureId();
    ASSERT_NE(first, 0);
    EXPECT_EQ(textureId(), first);
    t->SetColor(Color::red());
    EXPECT_EQ(textureId(), first) << "colour is applied when drawing";
    for (auto change : std::vector<std::function<void()>>{[&] { t->SetText("Score: 2"); }, [&] { t->SetFontSize(20); },
                                                          [&] { t->SetAlignment(TextAnchor::LowerRight); },
                                                          [&] {
                                                              t->rectTransform()->SetSizeDelta({300, 50});
                                                          }}) {
        // Read anew for each change, so every one has to cause a redraw by itself.
        const int32_t before = textureId();
        change();
        EXPECT_NE(textureId(), before);
    }
    t->SetText("");
    EXPECT_TRUE(t->BuildQuads().empty());
}
