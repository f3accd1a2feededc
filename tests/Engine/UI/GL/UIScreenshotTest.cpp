// Needs a display: run under a virtual one, for example
//   xvfb-run -a -s "-screen 0 1280x720x24" env LIBGL_ALWAYS_SOFTWARE=1 build/asan/tests/test_Engine_UI_GL
// Without a display every test here is skipped.
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Services/Ads/BannerView.h"
#include "Engine/Services/Ads/MobileAds.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include "support/WindowedTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Engine;

namespace {

// Draws real frames in a window, saves them as a PNG and checks single pixels. Pixel coordinates
// start at the bottom left, the same corner Place measures from, so layout numbers and pixel
// numbers can be compared directly.
class UIScreenshotTest : public Testing::WindowedTest {
protected:
    void SetUp() override
    {
        WindowedTest::SetUp();
        // GTEST_SKIP returns from SetUp, so no camera is made and the test body does not run.
        if (!OpenWindow("UI screenshot test"))
            GTEST_SKIP() << skipReason;
        GameObject* cam = GameObject::Create("Main Camera");
        auto* camera = cam->AddComponent<Camera>();
        camera->SetClearFlags(Camera::CameraClearFlags::SolidColor);
        // Black makes every drawn thing stand out and gives the background checks a known value.
        camera->SetBackgroundColor(Color::black());
    }

    RectTransform* Place(GameObject* go, Vector2 centreFromBottomLeft, Vector2 size)
    {
        auto* rt = go->AddComponent<RectTransform>();
        // Both anchors sit on the parent's bottom-left corner. The size delta is then the full
        // size, and the position is the distance from that corner to the centre of the rectangle.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centreFromBottomLeft);
        return rt;
    }
};

/// Brightest pixel in a rectangle (to find text strokes).
float Brightest(const Texture2D& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    float best = 0;
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x) {
            const Color c = picture.GetPixel(x, y);
            // The weakest channel decides, so only pixels near white score high: pure yellow has
            // no blue and counts as 0. The upper bounds x1 and y1 are not included, and an empty
            // rectangle gives 0.
            best = std::max(best, std::min({c.r, c.g, c.b}));
        }
    return best;
}

} // namespace

TEST_F(UIScreenshotTest, ACanvasWithAnImageATextAButtonAndATestBanner)
{
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();

    GameObject* picture = GameObject::Create("Picture", canvasObject->transform());
    // Covers 20 to 100 in x and 130 to 210 in y. The caption takes y 180 to 220 and the button y
    // 95 to 145, which leaves a dark gap between those two.
    Place(picture, {60, 170}, {80, 80});
    picture->AddComponent<Image>()->SetColor(Color(0.9f, 0.1f, 0.1f));

    GameObject* caption = GameObject::Create("Caption", canvasObject->transform());
    Place(caption, {230, 200}, {160, 40});
    auto* text = caption->AddComponent<Text>();
    text->SetText("Hello");
    text->SetFontSize(28);
    text->SetAlignment(TextAnchor::MiddleCenter);

    GameObject* buttonObject = GameObject::Create("Button", canvasObject->transform());
    Place(buttonObject, {230, 120}, {120, 50});
    buttonObject->AddComponent<Image>()->SetColor(Color(0.1f, 0.8f, 0.2f));
    buttonObject->AddComponent<Button>();

    Ads::MobileAds::Initialize("screenshot");
    Ads::AdSettings settings;
    // Removes the wait, but the load still needs a frame to complete, so the banner cannot appear
    // before the steps below.
    settings.loadLatency = 0;
    Ads::MobileAds::SetSettings(settings);
    Ads::BannerView banner("banner", Ads::AdSize::Banner, Ads::AdPosition::Bottom);
    banner.LoadAd(Ads::AdRequest());
    Step(2);
    ASSERT_TRUE(banner.isShowing());

    const std::string path = dataDir() + "/ui.png";
    ASSERT_TRUE(Screenshot(path)) << log().Dump();
    // Copies the picture to the path in this variable, to look at by eye. When it is not set,
    // nothing is copied.
    if (const char* keep = std::getenv("COLOURTOY_KEEP_SCREENSHOT"))
        Testing::WriteFile(keep, Testing::ReadFile(path));
    const auto shot = Texture2D::LoadPng(path);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), 320);

    const Color red = shot->GetPixel(60, 170);
    EXPECT_GT(red.r, 0.8f);
    EXPECT_LT(red.g, 0.2f);
    const Color green = shot->GetPixel(230, 120);
    EXPECT_GT(green.g, 0.7f);
    EXPECT_LT(green.r, 0.2f);
    EXPECT_GT(Brightest(*shot, 150, 180, 310, 220), 0.9f) << "white strokes of the text";
    // Stops at 178, just below the caption's lower edge at 180, and starts at 150, just above the
    // button's upper edge at 145.
    EXPECT_LT(Brightest(*shot, 150, 150, 310, 178), 0.1f) << "nothing between the text and the button";
    EXPECT_LT(shot->GetPixel(300, 230).r, 0.05f) << "background";

    // The banner is 320 x 50 at the bottom: a yellow frame around a dark field with a white label.
    const Color frame = shot->GetPixel(160, 0);
    EXPECT_GT(frame.r, 0.9f);
    EXPECT_GT(frame.g, 0.7f);
    EXPECT_LT(frame.b, 0.3f);
    // Six pixels in from the left is past the frame but still before the area searched for the
    // label.
    const Color field = shot->GetPixel(6, 25);
    EXPECT_LT(field.r, 0.2f);
    EXPECT_GT(Brightest(*shot, 10, 5, 310, 45), 0.9f) << "the test label";
    EXPECT_LT(shot->GetPixel(160, 60).r, 0.05f) << "above the banner is the background";
}

TEST_F(UIScreenshotTest, SlicedButtonsKeepTheSameRoundCornersWhenWideOrNarrow)
{
    // White rounded box, corner radius 24, in a 96-pixel picture with 32-pixel edges.
    auto* texture = static_cast<Texture2D*>(runtime().AdoptObject(std::make_unique<Texture2D>(96, 96)));
    for (int32_t y = 0; y < 96; ++y)
        for (int32_t x = 0; x < 96; ++x) {
            // Clamping the pixel's centre to the square from 24 to 72 gives the nearest point of
            // the box's core, and the pixel is opaque when it lies within 24 of that point. Pixel
            // (0, 0) is hypot(23.5, 23.5) = 33.2 away and stays clear; pixel (48, 0) is 23.5 away
            // and is filled.
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, 24.0f, 72.0f);
            const float cy = std::clamp(static_cast<float>(y) + 0.5f, 24.0f, 72.0f);
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            texture->SetPixel(x, y, Color(1, 1, 1, d <= 24 ? 1.0f : 0.0f));
        }
    auto* sprite = static_cast<Sprite*>(runtime().AdoptObject(Sprite::Create(texture)));
    // The 32-pixel border is wider than the radius of 24, so each curve lies wholly inside a
    // corner piece, which slicing does not stretch.
    sprite->SetBorder({32, 32, 32, 32});

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    struct Box {
        int32_t x, y, w, h;
    };
    // Each box is exactly 64 pixels, two borders, in its short direction, so the middle piece
    // shrinks to nothing there while it stretches in the other. The boxes do not overlap, so
    // neither can disturb the other's corners.
    const Box wide{8, 8, 240, 64}, narrow{252, 76, 64, 160};
    for (const Box& b : {wide, narrow}) {
        GameObject* go = GameObject::Create("Button", canvasObject->transform());
        // Place wants the centre, while a Box holds its lower-left corner: wide gives (8 + 120, 8
        // + 32) = (128, 40).
        Place(go,
              {static_cast<float>(b.x) + static_cast<float>(b.w) / 2,
               static_cast<float>(b.y) + static_cast<float>(b.h) / 2},
              {static_cast<float>(b.w), static_cast<float>(b.h)});
        auto* image = go->AddComponent<Image>();
        image->SetSprite(Ref<Sprite>(sprite));
        // Without slicing the whole picture would be stretched, by 240 / 96 = 2.5 across the wide
        // box, and its corners would become ovals.
        image->SetType(Image::Type::Sliced);
    }
    Step(2);
    const std::string path = dataDir() + "/sliced.png";
    ASSERT_TRUE(Screenshot(path)) << log().Dump();
    const auto shot = Texture2D::LoadPng(path);
    ASSERT_NE(shot, nullptr);

    // Pixel (dx, dy) in from each corner of a box, mirrored so that all four corners read alike.
    auto at = [&](const Box& b, int corner, int32_t dx, int32_t dy) {
        // Bit 0 of the corner picks the right side and bit 1 the top. For the wide box, corner 3
        // with (2, 2) reads x = 8 + 240 - 1 - 2 = 245 and y = 8 + 64 - 1 - 2 = 69.
        const int32_t x = corner & 1 ? b.x + b.w - 1 - dx : b.x + dx;
        const int32_t y = corner & 2 ? b.y + b.h - 1 - dy : b.y + dy;
        return shot->GetPixel(x, y).g;
    };
    for (int corner = 0; corner < 4; ++corner) {
        for (const Box& b : {wide, narrow}) {
            // In the source picture (2, 2) is 30.4 from the centre of the curve, outside the
            // radius of 24, while (12, 12) is 16.3 from it. Both keep clear of the edge, where
            // blending could give values in between.
            EXPECT_LT(at(b, corner, 2, 2), 0.2f) << "outside the curve, corner " << corner;
            EXPECT_GT(at(b, corner, 12, 12), 0.8f) << "inside the curve, corner " << corner;
            EXPECT_GT(at(b, corner, 1, 30), 0.8f) << "on the straight edge, corner " << corner;
        }
        // The same curve on both buttons, pixel for pixel.
        int32_t differing = 0;
        for (int32_t dy = 0; dy < 32; ++dy)
            for (int32_t dx = 0; dx < 32; ++dx)
                differing += std::abs(at(wide, corner, dx, dy) - at(narrow, corner, dx, dy)) > 0.15f ? 1 : 0;
        // Of the 1024 pixels in a corner piece, up to 4 may differ by more than 0.15, which leaves
        // room for small differences along the edge of the curve.
        EXPECT_LE(differing, 4) << "corner " << corner;
    }
}
