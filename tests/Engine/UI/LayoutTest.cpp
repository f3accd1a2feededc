/*
 * Checks where layout puts anchored elements, scaled canvases and grid cells, in pixels from the
 * screen's bottom-left corner. The tests change settings, call Canvas::ForceUpdateCanvases to lay
 * out without running a frame, and compare worldRect with values worked out by hand. Those values
 * rest on a screen of 800 x 600 until a test resizes it.
 */
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/GridLayoutGroup.h"

#include "UITest.h"

using namespace Engine;
using namespace UITesting;

namespace {

class LayoutTest : public UITest {};

void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

} // namespace

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent)
{
    struct Case {
        const char* name;
        // A side is the span between the anchors plus sizeDelta. Stretched with margins spans 800
        // x 600, so -20 and -40 leave 780 x 560, which the centred pivot places at (10, 20).
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Engine::Rect screen; // expected on an 800 x 600 screen
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {350, 275, 100, 50}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20}, {360, 255, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20, 780, 560}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 90}, {0, 0}, {0, 0, 800, 90}},
        {"top-right corner, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-5, -5}, {595, 495, 200, 100}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0, 400, 600}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Rect(c.name, c.anchorMin, c.anchorMax, c.sizeDelta);
        // The pivot decides which point of the rectangle anchoredPosition places. In the top-right
        // case that is its own corner, 5 in from (800, 600) at (795, 595), so a size of 200 x 100
        // starts at (595, 495).
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        Canvas::ForceUpdateCanvases();
        ExpectRect(rt->worldRect(), c.screen, c.name);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentWhenTheScreenChanges)
{
    RectTransform* panel = Rect("Panel", {0, 0}, {1, 1}, {-100, -100});
    RectTransform* corner = Rect("Corner", {1, 0}, {1, 0}, {40, 40}, {-20, 20}, panel);
    Canvas::ForceUpdateCanvases();
    // The panel covers 50 to 750 across and 50 to 550 up. Its bottom-right corner (750, 50) moved
    // by (-20, 20) is the centre of the 40 x 40 square, which therefore starts at (710, 50).
    ExpectRect(corner->worldRect(), {710, 50, 40, 40}, "before");
    const auto corners = corner->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 710, 1e-3f); // bottom-left first, then clockwise
    EXPECT_NEAR(corners[1].y, 90, 1e-3f);
    EXPECT_NEAR(corners[2].x, 750, 1e-3f);
    EXPECT_NEAR(corners[3].y, 50, 1e-3f);

    Screen::SetSize(1000, 500);
    Canvas::ForceUpdateCanvases();
    // The panel's right edge is now at 950, so the square moves by 200; its bottom edge stays at
    // 50.
    ExpectRect(corner->worldRect(), {910, 50, 40, 40}, "after");
}

TEST_F(LayoutTest, ScalerMatchesWidthHeightOrABlendOfThem)
{
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // Against 800 x 600, a screen of 1600 x 600 has ratios 2 and 1, and match 0 takes the width's
    // while match 1 takes the height's. For 1600 x 300 the ratios are 2 and 0.5; halfway gives 1,
    // so the blend is geometric, as a plain average would be 1.25.
    const Case cases[] = {
        {{1600, 1200}, 0, 2},   {{1600, 600}, 0, 2},      {{1600, 600}, 1, 1},
        {{1600, 300}, 0.5f, 1}, {{400, 300}, 0.5f, 0.5f}, {{800, 600}, 0.3f, 1},
    };
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({800, 600});
    RectTransform* box = Rect("Box", {0, 0}, {0, 0}, {100, 100}, {50, 50});
    for (const Case& c : cases) {
        Screen::SetSize(static_cast<int32_t>(c.screen.x), static_cast<int32_t>(c.screen.y));
        scaler->SetMatchWidthOrHeight(c.match);
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
        // A box at the canvas's bottom-left corner scales with it.
        ExpectRect(box->worldRect(), {0, 0, 100 * c.scale, 100 * c.scale}, "box");
        // The canvas covers the screen in its own units.
        const Engine::Rect r = dynamic_cast<RectTransform*>(canvasObject->transform())->rect();
        // At 1600 x 1200 and scale 2 the canvas measures 800 x 600 of its own units.
        EXPECT_NEAR(r.width * c.scale, c.screen.x, 1e-2f);
        EXPECT_NEAR(r.height * c.scale, c.screen.y, 1e-2f);
    }

    // In this mode the screen and the match no longer count. The factor is read without another
    // layout, so the setters have to apply it at once.
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(1.5f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
}

TEST_F(LayoutTest, GridPlacesChildrenInCellsRowByRow)
{
    // Anchored at the top-left corner with its centre at (200, -150), the area covers 0 to 400
    // across and 300 to 600 up.
    RectTransform* area = Rect("Grid", {0, 1}, {0, 1}, {400, 300}, {200, -150});
    auto* grid = area->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = RectOffset{20, 0, 10, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    // The cells start as 1 x 1 at the centre of the area, so the expected places and sizes can
    // come only from the grid.
    for (int i = 0; i < 5; ++i)
        cells.push_back(Rect(("Cell" + std::to_string(i)).c_str(), {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, area));
    Rect("Hidden", {0, 0}, {0, 0}, {1, 1}, {0, 0}, area)->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();

    // The grid's top-left corner is at (0, 600); cells go right, then down.
    const float left = 20, top = 600 - 10;
    // Columns are 100 + 10 = 110 apart and rows 50 + 5 = 55, so the second row's bottom edge is
    // 105 below top.
    const Engine::Rect expected[] = {
        {left, top - 50, 100, 50},  {left + 110, top - 50, 100, 50},  {left + 220, top - 50, 100, 50},
        {left, top - 105, 100, 50}, {left + 110, top - 105, 100, 50},
    };
    for (int i = 0; i < 5; ++i)
        ExpectRect(cells[static_cast<size_t>(i)]->worldRect(), expected[i], "cell " + std::to_string(i));
    EXPECT_EQ(grid->GridSize(), Vector2(3, 2));

    // Flexible: as many columns as fit (400 - 20 + 10) / 110 = 3.5 -> 3; with wider cells, 2.
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    // (400 - 20 + 10) / 160 is about 2.4, so two columns fit and five cells take three rows.
    grid->cellSize = {150, 50};
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(grid->GridSize(), Vector2(2, 3));
    ExpectRect(cells[2]->worldRect(), {left, top - 105, 150, 50}, "third cell starts the second row");

    // Centred alignment moves the block into the middle of the padded area.
    grid->childAlignment = TextAnchor::UpperCenter;
    Canvas::ForceUpdateCanvases();
    // Two columns take 310 of the 380 left by the padding; half of the remaining 70 is 35, so the
    // first cell starts at 55.
    const float blockWidth = 2 * 150 + 10;
    ExpectRect(cells[0]->worldRect(), {20 + (380 - blockWidth) / 2, top - 50, 150, 50}, "centred");
}
