/*
 * Drives sliders, dropdowns, toggles, scroll areas and event triggers the way a program and a
 * player would. Each test builds its widget under the canvas of the base fixture, then sets values
 * directly or scripts the pointer, and reads both the widget's state and what its listeners were
 * told. Pointer positions are screen pixels with y growing upwards, so they follow from the canvas
 * centre at 400, 300 plus a widget's offset. Scripted input needs a Step after it before its
 * effect can be checked.
 */
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"

#include "UITest.h"

using namespace Engine;
using namespace UITesting;

namespace {

class WidgetTest : public UITest {
protected:
    /// A horizontal slider 400 wide at the screen centre (x 200..600) with a fill area.
    Slider* MakeSlider()
    {
        Image* track = Picture("Slider", {400, 40});
        auto* slider = track->gameObject()->AddComponent<Slider>();
        // Anchors from 0 to 1 with no extra size stretch the fill over the whole track; the slider
        // later moves its right anchor to show the value.
        RectTransform* fill = Rect("Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0}, track->transform());
        // The fill lies over the track, so it is kept out of pointer hits and a press lands on the
        // track.
        fill->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
        slider->SetFillRect(fill);
        // Collects the values in the order they are reported, so a test can tell a silent or
        // repeated set from a real change.
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        return slider;
    }
    std::vector<float> values;
};

} // namespace

TEST_F(WidgetTest, SliderClampsRoundsAndReportsOnlyChanges)
{
    Slider* slider = MakeSlider();
    slider->SetMaxValue(10);
    slider->SetValue(4);
    slider->SetValue(4);
    slider->SetValue(25);
    slider->SetValue(-3);
    // The second 4 changes nothing and is not reported; 25 is clamped to the maximum of 10 and -3
    // to the minimum of 0.
    EXPECT_EQ(values, (std::vector<float>{4, 10, 0}));
    slider->SetWholeNumbers(true);
    slider->SetValue(6.6f);
    // 6.6 rounds to 7, which is 7 / 10 of the range, and the fill's right anchor follows that
    // share.
    EXPECT_FLOAT_EQ(slider->value(), 7);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.7f);
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(values.back(), 7) << "a silent set reports nothing";
}

TEST_F(WidgetTest, SliderFollowsThePointerWhenPressedAndDragged)
{
    Slider* slider = MakeSlider();
    script->MovePointer({300, 300});
    Step();
    script->PressPointer({300, 300});
    Step();
    // The track spans x 200 to 600, so a press at 300 gives (300 - 200) / 400 = 0.25.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // These give 0.4 and 0.7, and 700 lies beyond the right end at 600, so it is clamped to 1.
    for (float x : {360.0f, 480.0f, 700.0f}) {
        script->MovePointer({x, 300});
        Step();
    }
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "dragging past the end stops at the maximum";
    script->ReleasePointer({700, 300});
    Step();
    ASSERT_GE(values.size(), 3u);
    EXPECT_NEAR(values[0], 0.25f, 1e-4f);
    EXPECT_NEAR(values[1], 0.4f, 1e-4f);

    slider->SetInteractable(false);
    // On a slider that reacts, this tap would set (250 - 200) / 400 = 0.125.
    Tap({250, 300});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(WidgetTest, DropdownOpensItsListAndReportsTheChosenOption)
{
    Image* box = Picture("Dropdown", {200, 40}, {0, 100}); // x 300..500, y 380..420
    auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
    RectTransform* caption = Rect("Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}, box->transform());
    auto* label = caption->gameObject()->AddComponent<Text>();
    dropdown->captionText = label;
    dropdown->AddOptions({"Red", "Green", "Blue"});
    std::vector<int32_t> chosen;
    dropdown->onValueChanged.AddListener([&](int32_t v) { chosen.push_back(v); });
    EXPECT_EQ(label->text(), "Red");

    // Created after the dropdown, so it would be drawn over the list if opening did not move the
    // list to the end of the canvas. It covers y 200 to 300 and so reaches the point tapped below.
    Picture("Later sibling", {100, 100}, {0, -50}); // over where the list opens
    Tap({400, 400});
    ASSERT_TRUE(dropdown->isShown());
    EXPECT_EQ(dropdown->list()->transform()->GetSiblingIndex(), canvasObject->transform()->childCount() - 1)
        << "the open list is on top of its canvas";
    // Items hang below the box, 30 high each: the third spans y 290..320.
    Tap({400, 300});
    EXPECT_FALSE(dropdown->isShown());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(label->text(), "Blue");
    EXPECT_EQ(chosen, std::vector<int32_t>{2});

    dropdown->SetValue(2);
    // Only three options exist, so 9 becomes 2, which is already the value; neither this call nor
    // the one before reports anything.
    dropdown->SetValue(9);
    EXPECT_EQ(chosen, std::vector<int32_t>{2}) << "out of range clamps to the last option, no change";
    dropdown->SetValue(0);
    EXPECT_EQ(chosen, (std::vector<int32_t>{2, 0}));
    dropdown->ClearOptions();
    EXPECT_EQ(label->text(), "");
}

TEST_F(WidgetTest, TogglesFlipOnClickAndAGroupKeepsOneOn)
{
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Image* a = Picture("A", {100, 100}, {-150, 0});
    Image* b = Picture("B", {100, 100}, {150, 0});
    auto* first = a->gameObject()->AddComponent<Toggle>();
    auto* second = b->gameObject()->AddComponent<Toggle>();
    Image* check = Picture("Check", {20, 20}, {0, 0}, b->transform());
    second->SetGraphic(check);
    // A silent set still has to update the graphic, so the check mark goes off although no
    // listener is told.
    second->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
    std::vector<bool> states;
    first->onValueChanged.AddListener([&](bool on) { states.push_back(on); });

    // A new toggle starts on, so the first tap turns it off and the second on again.
    Tap({250, 300});
    EXPECT_FALSE(first->isOn());
    Tap({250, 300});
    EXPECT_TRUE(first->isOn());
    EXPECT_EQ(states, (std::vector<bool>{false, true}));

    // Both join while only the first is on, so the group already has its one toggle on before the
    // next tap.
    first->SetGroup(group);
    second->SetGroup(group);
    Tap({550, 300});
    EXPECT_TRUE(second->isOn());
    EXPECT_TRUE(check->enabled());
    EXPECT_FALSE(first->isOn()) << "turning one on turns the others of the group off";
    Tap({550, 300});
    EXPECT_TRUE(second->isOn()) << "the last one on stays on";
    group->SetAllowSwitchOff(true);
    Tap({550, 300});
    EXPECT_FALSE(second->isOn());
}

TEST_F(WidgetTest, ScrollRectMovesItsContentByNormalisedPositionAndByDragging)
{
    RectTransform* view = Rect("View", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Rect("Content", {0, 1}, {0, 1}, {200, 600}, {0, 0}, view);
    // With pivot and anchors at the top-left corner, the anchored y is the distance the content
    // has been scrolled up from its top.
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // No frame has been stepped yet, so the layout is brought up to date by hand before positions
    // are read.
    Canvas::ForceUpdateCanvases();

    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "the top of the content shows";
    scroll->SetVerticalNormalizedPosition(0);
    // The content is 600 high in a view of 200, so it can travel 400: position 1 is y 0, position
    // 0 is y 400 and 0.5 is y 200.
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);

    // Dragging up 50 pixels moves the content up 50; dragging far down stops at the top.
    script->MovePointer(kCentre);
    Step();
    script->PressPointer(kCentre);
    Step();
    for (float y : {320.0f, 350.0f}) {
        script->MovePointer({400, y});
        Step();
    }
    // The pointer went from 300 to 350, and those 50 pixels are added to the 200 where the drag
    // began.
    EXPECT_NEAR(content->anchoredPosition().y, 250, 1e-3f);
    script->MovePointer({400, 0});
    Step();
    // The pointer is now 300 below the press, which would give 200 - 300 = -100; clamped movement
    // stops at 0.
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f) << "horizontal scrolling is off";
    script->ReleasePointer({400, 0});
    Step();
}

TEST_F(WidgetTest, ElasticContentSpringsBackAfterBeingPulledPastItsEdge)
{
    RectTransform* view = Rect("View", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Rect("Content", {0, 1}, {0, 1}, {200, 600}, {0, 0}, view);
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Elastic;

    script->MovePointer(kCentre);
    Step();
    script->PressPointer(kCentre);
    Step();
    // Pulls 50 pixels down from the top, a move that the clamped type would not allow.
    script->MovePointer({400, 250});
    Step();
    EXPECT_NEAR(content->anchoredPosition().y, -50, 1e-3f) << "pulled down past the top";
    script->ReleasePointer({400, 250});
    Step();
    // One frame after the release the content is still on its way back; the 30 frames that follow
    // give the spring time to settle.
    EXPECT_LT(content->anchoredPosition().y, 0);
    Step(30);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f) << "back at the top";
}

TEST_F(WidgetTest, EventTriggerRunsTheEntriesOfTheArrivingEvent)
{
    Image* image = Picture("Pad", {100, 100});
    auto* trigger = image->gameObject()->AddComponent<EventTrigger>();
    // Each entry switches off an object of its own, so the active states tell which of the two
    // entries has run.
    GameObject* onDown = GameObject::Create("OnDown");
    GameObject* onClick = GameObject::Create("OnClick");
    trigger->triggers.push_back({EventTriggerType::PointerDown, {}});
    // The call names its target's type and method as text, and the argument false makes it switch
    // the target off.
    trigger->triggers.back().callback.AddCall({onDown, "Engine.GameObject", "SetActive", MethodArgument(false)});
    trigger->triggers.push_back({EventTriggerType::PointerClick, {}});
    trigger->triggers.back().callback.AddCall({onClick, "Engine.GameObject", "SetActive", MethodArgument(false)});

    // The press alone runs only the PointerDown entry; the click is complete when the pointer is
    // released over the same object.
    script->PressPointer(kCentre);
    Step();
    EXPECT_FALSE(onDown->activeSelf());
    EXPECT_TRUE(onClick->activeSelf());
    script->ReleasePointer(kCentre);
    Step();
    EXPECT_FALSE(onClick->activeSelf());
}
