/*
 * Checks small interface helpers one by one: colours that follow a button's state, a text
 * gradient, grid cells that fill a width, text sizes that match each other or follow the screen,
 * and a scroll view that centres an item. The tests build their own rects and texts, add the
 * helper and compare the resulting values. Where a helper needs its fields when it wakes, it is
 * set up between BeginBatch and EndBatch or woken again by hand; a Step follows where the work is
 * done in a frame.
 */
#include "Brantel/Debugging/MyDebug.h"
#include "Brantel/UI/Buttons/Components/SyncStateImageColors.h"
#include "Brantel/UI/Buttons/Components/SyncStateTextColors.h"
#include "Brantel/UI/Other/Components/GradientText.h"
#include "Brantel/UI/Other/Components/GridlayoutSizeWidthToFill.h"
#include "Brantel/UI/Other/Components/MatchTextSizes.h"
#include "Brantel/UI/Other/Components/ScaleTextBasedOnScreenSize.h"
#include "Brantel/UI/Other/Components/ScrollRectEnsureVisible.h"
#include "Engine/Core/Application.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Outline.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Shadow.h"
#include "Engine/UI/Text.h"

#include "Engine/UI/UITest.h"

#include <string>

using namespace Brantel::UI::Buttons::Components;
using namespace Brantel::UI::Other::Components;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

class UIHelpersTest : public UITesting::UITest {
protected:
    // Anchors the text to a single point, the middle of its parent, so size is its full extent
    // whatever the parent measures.
    Engine::Text* Label(const char* name, Vector2 size, const std::string& text, Engine::Transform* parent = nullptr)
    {
        Engine::RectTransform* rt = Rect(name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0}, parent);
        auto* label = rt->gameObject()->AddComponent<Engine::Text>();
        label->SetText(text);
        return label;
    }
};

const Color kNormal{0.1f, 0.2f, 0.3f, 1}, kHighlighted{0.9f, 0.9f, 0.2f, 1}, kPressed{0.5f, 0.1f, 0.1f, 1},
    kDisabled{0.4f, 0.4f, 0.4f, 0.5f};

TEST_F(UIHelpersTest, SyncStateImageColorsFollowsPointerSelectionAndInteractable)
{
    Engine::Image* face = Picture("Face", {200, 80});
    face->SetColor(kNormal);
    // The icon keeps a colour of its own until the component recolours it, which shows that a
    // second picture follows the first.
    Engine::Image* icon = Picture("Icon", {20, 20}, {0, 0}, face->transform());
    auto* button = face->gameObject()->AddComponent<Engine::Button>();
    // Turns off the button's own state display, so the colours read below come from the component
    // alone.
    button->SetTransition(Engine::Selectable::Transition::None);
    auto* sync = face->gameObject()->AddComponent<SyncStateImageColors>();
    sync->HighlightedColor = kHighlighted;
    sync->PressedColor = kPressed;
    sync->DisabledColor = kDisabled;
    sync->Images = {Engine::Ref<Engine::Image>(face), Engine::Ref<Engine::Image>(icon)};
    // Created outside a batch: Awake ran with the list empty, as a component added in code does.
    sync->Awake();
    EXPECT_EQ(icon->color(), kNormal) << "the first picture's colour is the normal one";

    // Through the event system: over, down, dragged off, released.
    script->MovePointer(kCentre);
    Step();
    EXPECT_EQ(icon->color(), kHighlighted);
    script->PressPointer(kCentre);
    Step();
    EXPECT_EQ(face->color(), kPressed);
    script->MovePointer({10, 10});
    Step();
    EXPECT_TRUE(sync->IsPointerDown);
    // The press may also have selected the button through the event system, so the expected colour
    // depends on IsSelected.
    EXPECT_EQ(face->color(), sync->IsSelected ? kHighlighted : kNormal) << "down but dragged off is not pressed";
    script->ReleasePointer({10, 10});
    Step();

    // The state table, each row from a clean state.
    const struct {
        // Disabled wins over the rest; then over and down together give pressed; then over or
        // selected gives highlighted; what is left is normal. So down without over is normal,
        // unless selected as in the fifth row.
        bool interactable, over, down, selected;
        Color expected;
    } cases[] = {{true, false, false, false, kNormal},    {true, true, false, false, kHighlighted},
                 {true, true, true, false, kPressed},     {true, false, true, false, kNormal},
                 {true, false, true, true, kHighlighted}, {true, false, false, true, kHighlighted},
                 {false, true, true, true, kDisabled}};
    Engine::PointerEventData pointer;
    Engine::BaseEventData selection;
    for (const auto& c : cases) {
        // Undoes the previous row: pointer, press and selection are cleared through the handlers,
        // and the Step lets a changed interactable flag take effect before the new events.
        sync->OnPointerExit(pointer);
        sync->OnPointerUp(pointer);
        sync->OnDeselect(selection);
        button->SetInteractable(c.interactable);
        Step();
        if (c.over)
            sync->OnPointerEnter(pointer);
        if (c.down)
            sync->OnPointerDown(pointer);
        if (c.selected)
            sync->OnSelect(selection);
        // No Step comes before the check: the handlers must recolour at once, unlike a change of
        // interactable, which waits for a frame.
        EXPECT_EQ(face->color(), c.expected) << c.interactable << c.over << c.down << c.selected;
        EXPECT_EQ(icon->color(), c.expected);
    }

    // Becoming non-interactable shows in the next frame, and back again.
    button->SetInteractable(true);
    Step();
    sync->OnDeselect(selection);
    sync->OnPointerUp(pointer);
    sync->OnPointerExit(pointer);
    button->SetInteractable(false);
    EXPECT_NE(face->color(), kDisabled);
    Step();
    EXPECT_EQ(face->color(), kDisabled);
    button->SetInteractable(true);
    Step();
    EXPECT_EQ(face->color(), kNormal);
}

TEST_F(UIHelpersTest, SyncStateTextColorsRecoloursTextsShadowsAndOutlinesUnderTheButton)
{
    Engine::Image* face = Picture("Face", {200, 80});
    // One batch for the whole tree, so the component wakes with the texts, their effects and its
    // highlight colours in place and can take the normal colours from them.
    runtime().BeginBatch();
    Engine::Text* label = Label("Label", {200, 80}, "Play", face->transform());
    label->SetColor(kNormal);
    auto* shadow = label->gameObject()->AddComponent<Engine::Shadow>();
    shadow->SetEffectColor(Color(0, 0, 0, 0.3f));
    Engine::Text* hidden = Label("Hidden", {10, 10}, "x", face->transform());
    auto* outline = hidden->gameObject()->AddComponent<Engine::Outline>();
    outline->SetEffectColor(Color(1, 1, 1, 0.7f));
    hidden->gameObject()->SetActive(false);
    face->gameObject()->AddComponent<Engine::Button>();
    auto* sync = face->gameObject()->AddComponent<SyncStateTextColors>();
    sync->HighlightedTextColor = kHighlighted;
    sync->HighlightedShadowColor = Color(0, 0, 1, 1);
    sync->HighlightedOutlineColor = Color(0, 1, 0, 1);
    sync->DisabledTextColor = kDisabled;
    runtime().EndBatch();
    EXPECT_EQ(hidden->color(), kNormal) << "inactive texts are found, and take the first text's colour";
    EXPECT_EQ(outline->effectColor(), Color(1, 1, 1, 0.7f)) << "the first outline's own colour";
    EXPECT_EQ(shadow->effectColor(), Color(0, 0, 0, 0.3f));

    Engine::PointerEventData pointer;
    sync->OnPointerEnter(pointer);
    EXPECT_EQ(label->color(), kHighlighted);
    EXPECT_EQ(hidden->color(), kHighlighted);
    EXPECT_EQ(shadow->effectColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(outline->effectColor(), Color(0, 1, 0, 1)) << "outlines are shadows too, but end in their own colour";
    sync->OnPointerExit(pointer);
    EXPECT_EQ(label->color(), kNormal);
    EXPECT_EQ(shadow->effectColor(), Color(0, 0, 0, 0.3f));
    EXPECT_EQ(outline->effectColor(), Color(1, 1, 1, 0.7f));
}

TEST_F(UIHelpersTest, GradientTextColoursFromBottomToTopThroughTheMeshForm)
{
    Engine::Text* title = Label("Title", {300, 100}, "Colours");
    auto* gradient = title->gameObject()->AddComponent<GradientText>();
    gradient->TopColor = {255, 200, 0, 255};
    gradient->BottomColor = {0, 0, 255, 255};
    std::vector<Engine::UIQuad> quads = title->BuildQuads();
    ASSERT_FALSE(quads.empty());
    // Corners run anticlockwise from the bottom left, so 0 and 1 take BottomColor, 2 and 3
    // TopColor.
    const Engine::UIQuad& q = quads.back();
    ASSERT_TRUE(q.cornerColored);
    EXPECT_EQ(q.cornerColors[0], Color(0, 0, 1, 1)) << "bottom left";
    EXPECT_EQ(q.cornerColors[1], Color(0, 0, 1, 1)) << "bottom right";
    EXPECT_EQ(q.cornerColors[2], Engine::Color32(255, 200, 0, 255).ToColor()) << "top right";
    EXPECT_EQ(q.cornerColors[3], Engine::Color32(255, 200, 0, 255).ToColor()) << "top left";

    // With a shadow first, the gradient spans the copy as well; interpolated by height in bytes.
    title->gameObject()->AddComponent<Engine::Shadow>()->SetEffectDistance({0, -100});
    // Components run in the order they were added, so move the gradient after the shadow.
    Engine::Object::DestroyImmediate(gradient);
    // Added again after the shadow, it receives both quads, the copy first, and stretches one
    // gradient over them.
    gradient = title->gameObject()->AddComponent<GradientText>();
    gradient->TopColor = {200, 200, 200, 255};
    gradient->BottomColor = {0, 0, 0, 255};
    quads = title->BuildQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].cornerColors[0], Color(0, 0, 0, 1)) << "the copy's bottom is the lowest";
    // The copy lies 100 lower, one text height, so its top edge is half way up the pair: 200 x 0.5
    // = 100 per channel. A separate gradient for each quad would give 200 here.
    EXPECT_EQ(quads[0].cornerColors[3], Engine::Color32(100, 100, 100, 255).ToColor()) << "half way";
    EXPECT_EQ(quads[1].cornerColors[3], Engine::Color32(200, 200, 200, 255).ToColor());

    gradient->SetEnabled(false);
    EXPECT_FALSE(title->BuildQuads().back().cornerColored);
}

TEST_F(UIHelpersTest, GridCellsFillTheWidth)
{
    Engine::RectTransform* area = Rect("Grid", {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 400});
    auto* grid = area->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->spacing = {10, 7};
    grid->cellSize = {50, 60};
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    area->gameObject()->AddComponent<GridlayoutSizeWidthToFill>();
    Step();
    // Three columns are counted with four gaps, the outer sides included: 1000 - 40 = 960, and 960
    // / 3 = 320. The height of 60 is left alone.
    EXPECT_EQ(grid->cellSize, Vector2(320, 60)) << "(1000 - 10 x 4) / 3";

    grid->constraintCount = 7;
    grid->cellSize = {50, 60};
    // Another component does the sum for the new count: 7 columns and 8 gaps leave 1000 - 80 =
    // 920, and 131.4 loses its fraction.
    area->gameObject()->AddComponent<GridlayoutSizeWidthToFill>();
    Step();
    EXPECT_EQ(grid->cellSize.x, 131) << "920 / 7, whole units";
}

TEST_F(UIHelpersTest, MatchTextSizesPicksTheSmallestBestFit)
{
    Engine::Text* wide = Label("Wide", {400, 60}, "Play");
    Engine::Text* narrow = Label("Narrow", {120, 60}, "Settings and more");
    wide->SetHorizontalOverflow(Engine::Text::HorizontalWrapMode::Overflow);
    const int32_t wideFit = MatchTextSizes::BestFitSize(*wide, 10, 40);
    const int32_t narrowFit = MatchTextSizes::BestFitSize(*narrow, 10, 40);
    ASSERT_GT(wideFit, narrowFit) << "the fixture needs different fits";
    EXPECT_TRUE(narrow->FitsAt(narrowFit));
    // wideFit is at most 40 and larger than narrowFit, so narrowFit lies below the maximum; that
    // the next size fails proves it the largest that fits.
    EXPECT_FALSE(narrow->FitsAt(narrowFit + 1));

    runtime().BeginBatch();
    auto* match = GameObject::Create("Match")->AddComponent<MatchTextSizes>();
    match->Run = Brantel::GameObjects::Components::AbstractClasses::RunOnState::RunType::OnStart;
    match->MinSize = 10;
    match->MaxSize = 40;
    match->TextComponents = {Engine::Ref<Engine::Text>(wide), Engine::Ref<Engine::Text>(narrow)};
    runtime().EndBatch();
    // With OnStart the matching is done in this frame. The smaller fit goes to both texts, so the
    // wide one ends below what it could hold.
    Step();
    EXPECT_EQ(wide->fontSize(), narrowFit);
    EXPECT_EQ(narrow->fontSize(), narrowFit);

    // Nothing fits: the minimum.
    narrow->SetText(std::string(400, 'W'));
    // Without wrapping the 400 letters stay on one line, too wide for 120 even at size 10, so the
    // wide text drops to the minimum with it.
    narrow->SetHorizontalOverflow(Engine::Text::HorizontalWrapMode::Overflow);
    match->RunMethod();
    EXPECT_EQ(wide->fontSize(), 10);
}

TEST_F(UIHelpersTest, ScaleTextBasedOnScreenSizeKeepsThePhysicalSize)
{
    // The new size is 30 x 4 inches / (height / dpi). 1920 / 480 is 4 inches, so 30 stays; 3840 is
    // 8 inches and halves it to 15; 960 is 2 inches and would give 60, held at 50; 1000 would give
    // 57.6 and is held as well.
    const struct {
        int32_t height;
        float dpi;
        int32_t expected;
    } cases[] = {{1920, 480, 30}, {960, 480, 50}, {3840, 480, 15}, {1000, 480, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        Engine::Screen::SetSize(1080, c.height);
        Engine::Screen::SetDpi(c.dpi);
        runtime().BeginBatch();
        Engine::Text* text = Label("Scaled", {100, 40}, "A");
        text->SetFontSize(30);
        auto* scale = text->gameObject()->AddComponent<ScaleTextBasedOnScreenSize>();
        scale->ReferenceSizeInInches = 4;
        scale->MinSize = 12;
        scale->MaxSize = 50;
        runtime().EndBatch();
        Step();
        EXPECT_EQ(text->fontSize(), c.expected) << "within MinSize..MaxSize";
        EXPECT_FLOAT_EQ(scale->ScreenDpiEditForTesting, c.dpi);
    }

    // Without a density no inches can be worked out, so the size stays at 30 and one warning is
    // logged.
    Engine::Screen::SetDpi(0);
    Engine::Text* text = Label("Unscaled", {100, 40}, "A");
    text->SetFontSize(30);
    text->gameObject()->AddComponent<ScaleTextBasedOnScreenSize>();
    Step();
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_EQ(log().Count(Engine::LogType::Warning, "Screen.dpi is 0. Not performing text scaling"), 1) << log().Dump();
}

TEST_F(UIHelpersTest, ScrollRectEnsureVisibleCentresAnItemAndClamps)
{
    Engine::RectTransform* view = Rect("Scroll", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    Engine::RectTransform* content = Rect("Content", {0.5f, 1}, {0.5f, 1}, {200, 1200}, {0, 0}, view->transform());
    // With anchor and pivot at the top, the content starts flush with the view's top edge, and
    // 1200 - 200 = 1000 of it is left to scroll.
    content->SetPivot({0.5f, 1});
    std::vector<Engine::RectTransform*> items;
    for (int i = 0; i < 12; ++i) {
        // Item i is centred 50 + 100 x i below the top, so twelve items fill the 1200 exactly.
        Engine::RectTransform* item = Rect(("Item" + std::to_string(i)).c_str(), {0.5f, 1}, {0.5f, 1}, {200, 100},
                                           {0, -50.0f - 100.0f * static_cast<float>(i)}, content->transform());
        items.push_back(item);
    }
    runtime().BeginBatch();
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->content = Engine::Ref<Engine::RectTransform>(content);
    scroll->horizontal = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
    auto* ensure = view->gameObject()->AddComponent<ScrollRectEnsureVisible>();
    runtime().EndBatch();
    Step();
    scroll->SetNormalizedPosition({0, 1});
    Step();

    // Item 5 is 550 below the top; centring it moves the content by 450 of its 1000 of travel.
    ensure->CenterOnItem(items[5]);
    // Half the view's height, 100, comes off the 550, and as position 1 is the top, the 0.45 is
    // taken from 1.
    EXPECT_NEAR(ensure->GetScrollPosition().y, 1 - 0.45f, 1e-3f);
    Step();
    // Both centres are taken through their own transforms into one space, so the check covers the
    // move itself and not just the stored position.
    const Engine::Vector3 centre = view->uiLocalToWorld() * Engine::Vector4(0, 0, 0, 1);
    const Engine::Vector3 itemCentre = items[5]->uiLocalToWorld() * Engine::Vector4(0, 0, 0, 1);
    EXPECT_NEAR(itemCentre.y, centre.y, 0.5f) << "the item sits in the middle of the view";

    Brantel::Debugging::MyDebug::SetDebugLevel(Brantel::Debugging::MyDebug::DebugLevelType::Information);
    // Item 11 is 1150 below the top; centring it would take 1050 of the 1000 there is, a position
    // of -0.05, which is held at 0.
    ensure->CenterOnItem(items[11]);
    EXPECT_FLOAT_EQ(ensure->GetScrollPosition().y, 0) << "clamped at the end";
    EXPECT_EQ(log().CountContaining(Engine::LogType::Log, "Clamped normalized position: "), 1) << log().Dump();
}

} // namespace
