// Frames lay out only what changed since the last layout. Each case makes one kind of change,
// lets a frame lay it out, and compares every element's place with a full layout of the same
// tree; a frame with no change must place nothing at all.

#include "Engine/UI/CanvasPass.h"
#include "Engine/UI/ComponentCast.h"
#include "Engine/UI/GridLayoutGroup.h"

#include "UITest.h"

#include <functional>

using namespace Engine;
using namespace UITesting;

namespace {

// One element's name and its box on screen, held as plain values so that a snapshot stays valid
// when the tree is laid out again.
struct Placed {
    std::string name;
    Engine::Rect screen;
};

// The members are public because the change functions reach them through a LayoutChangesTest
// reference, which a derived test class may not do with protected ones.
class LayoutChangesTest : public UITest {
public:
    // Lets a change function run a frame between two of its steps.
    void NextFrame() { Step(); }
    // A panel holding two grids of cells (one cell with a stretched label inside) and a badge
    // pinned to the panel's top-right corner.
    void Build()
    {
        // Stretched over the canvas less 100 each way: 700 x 500 on an 800 x 600 screen. A resized
        // screen therefore affects everything below it.
        panel = Rect("Panel", {0, 0}, {1, 1}, {-100, -100});
        // The grids take the left and right halves of the panel by their anchors alone, so their
        // size follows the panel's.
        gridA = Rect("GridA", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, panel);
        gridA->SetPivot({0, 0.5f});
        layoutA = gridA->gameObject()->AddComponent<GridLayoutGroup>();
        layoutA->cellSize = {50, 30};
        layoutA->spacing = {4, 4};
        gridB = Rect("GridB", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, panel);
        gridB->gameObject()->AddComponent<GridLayoutGroup>()->cellSize = {40, 40};
        // Build runs once for each case, so the cells of the earlier tree are dropped here; the
        // other pointers are simply overwritten.
        cells.clear();
        for (int i = 0; i < 6; ++i) {
            const std::string name = "Cell" + std::to_string(i);
            GameObject* go = GameObject::Create(name, gridA);
            go->AddComponent<RectTransform>();
            go->AddComponent<Image>();
            cells.push_back(go);
        }
        // Stretched inside the first cell, so a change to the grid has to travel on through the
        // cell to reach it.
        label = Rect("Label", {0, 0}, {1, 1}, {-4, -4}, {0, 0}, cells[0]->transform());
        for (int i = 0; i < 2; ++i) {
            GameObject* go = GameObject::Create("Other" + std::to_string(i), gridB);
            go->AddComponent<RectTransform>();
        }
        badge = Rect("Badge", {1, 1}, {1, 1}, {20, 20}, {-10, -10}, panel);
    }

    // Where every element is, read from its transform and rectangle as they stand (no
    // refreshing of the chain, which would hide a stale position).
    std::vector<Placed> Snapshot() const
    {
        std::vector<Placed> out;
        // A std::function, because a lambda held by auto cannot call itself by name.
        std::function<void(GameObject*)> walk = [&](GameObject* go) {
            // Leaves out the whole branch, so a hidden grid takes its cells out of the snapshot as
            // well.
            if (!go->activeInHierarchy())
                return;
            if (const RectTransform* rt = RectTransform::Of(go->transform())) {
                const Engine::Rect r = rt->rect();
                const Matrix4x4 m = rt->localToWorldMatrix();
                // Two opposite corners are enough to give the box, as nothing in this tree is
                // rotated.
                const Vector4 lo = m * Vector4(r.xMin(), r.yMin(), 0, 1);
                const Vector4 hi = m * Vector4(r.xMax(), r.yMax(), 0, 1);
                out.push_back({go->name(), {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}});
            }
            for (const auto& child : go->children())
                walk(child.get());
        };
        walk(canvasObject);
        return out;
    }

    // These pointers own nothing. They refer to the tree of the latest Build and go stale when its
    // panel is destroyed.
    RectTransform* panel = nullptr;
    RectTransform* gridA = nullptr;
    RectTransform* gridB = nullptr;
    RectTransform* label = nullptr;
    RectTransform* badge = nullptr;
    GridLayoutGroup* layoutA = nullptr;
    std::vector<GameObject*> cells;
};

} // namespace

TEST_F(LayoutChangesTest, AFrameWithNothingChangedPlacesNothing)
{
    Build();
    Step(2);
    // A running total taken once the new tree has settled; an equal reading later means that
    // nothing was placed in between.
    const uint64_t settled = CanvasPass::layoutWork();
    Step(3);
    script->MovePointer({200, 300}); // ray casts and hover, but no change to lay out
    Step(2);
    EXPECT_EQ(CanvasPass::layoutWork(), settled);

    // Shows that the counter does move: a real change must raise it, after which it has to stand
    // still again.
    badge->SetSizeDelta({30, 30});
    Step();
    EXPECT_GT(CanvasPass::layoutWork(), settled) << "a change is laid out";
    const uint64_t again = CanvasPass::layoutWork();
    Step(2);
    EXPECT_EQ(CanvasPass::layoutWork(), again);
}

TEST_F(LayoutChangesTest, EveryKindOfChangeIsLaidOutByTheNextFrame)
{
    struct Case {
        const char* what;
        // Makes the change on a freshly built and settled tree. It runs frames itself only between
        // its steps; the loop runs the one that lays out the last step.
        std::function<void(LayoutChangesTest&)> change;
    };
    const Case cases[] = {
        {"a rectangle resized through its setter",
         [](LayoutChangesTest& t) {
             // On the 800 x 600 screen the panel shrinks to 500 x 540, and the grids and the badge
             // have to follow through their anchors.
             t.panel->SetSizeDelta({-300, -60});
         }},
        {"a pivot changed",
         [](LayoutChangesTest& t) {
             t.gridA->SetPivot({1, 1});
         }},
        {"the screen resized", [](LayoutChangesTest&) { Screen::SetSize(1024, 400); }},
        {"a grid's settings written directly",
         [](LayoutChangesTest& t) {
             // The cell size is a plain field, so no setter runs that could announce the change;
             // the layout has to notice it by itself.
             t.layoutA->cellSize = {70, 20};
         }},
        {"a grid's padding written directly", [](LayoutChangesTest& t) { t.layoutA->padding.left = 25; }},
        {"a grid disabled, a cell moved by hand, the grid enabled again",
         [](LayoutChangesTest& t) {
             // The cell keeps its place by hand only while the grid is off, and enabling the grid
             // must put it back in line. The frames in between have each step laid out separately.
             t.layoutA->SetEnabled(false);
             t.NextFrame();
             RectTransform::Of(t.cells[2]->transform())->SetAnchoredPosition({300, -300});
             t.NextFrame();
             t.layoutA->SetEnabled(true);
         }},
        {"a cell moved to the other grid",
         [](LayoutChangesTest& t) { t.cells[1]->transform()->SetParent(t.gridB, false); }},
        {"a cell deactivated", [](LayoutChangesTest& t) { t.cells[0]->SetActive(false); }},
        {"a cell moved to the front of its siblings",
         [](LayoutChangesTest& t) { t.cells[4]->transform()->SetSiblingIndex(0); }},
        {"a local position written directly",
         [](LayoutChangesTest& t) {
             t.badge->SetLocalPosition({3, 4, 0});
         }},
        {"a cell added",
         [](LayoutChangesTest& t) { GameObject::Create("New", t.gridA)->AddComponent<RectTransform>(); }},
        {"a cell destroyed",
         [](LayoutChangesTest& t) {
             // The object lasts until the end of the frame, so this case runs one itself; the
             // loop's frame is then the first to lay out the grid without the cell.
             Object::Destroy(t.cells[0]);
             t.NextFrame(); // removed at the end of this frame
         }},
        {"a hidden panel resized while hidden and shown again",
         [](LayoutChangesTest& t) {
             // The panel changes while the grid is out of the layout, so showing the grid again
             // has to catch up on what it missed.
             t.gridA->gameObject()->SetActive(false);
             t.NextFrame();
             t.panel->SetSizeDelta({-20, -300});
             t.NextFrame();
             t.gridA->gameObject()->SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        // One case resizes the screen, so the size is set again for each.
        Screen::SetSize(800, 600);
        Build();
        Step(2);
        c.change(*this);
        Step();
        // Must be taken before ForceUpdateCanvases, whose full layout would correct whatever the
        // frame missed and make both snapshots agree.
        const std::vector<Placed> framed = Snapshot();
        Canvas::ForceUpdateCanvases();
        const std::vector<Placed> full = Snapshot();
        // An ASSERT, because the loop below indexes both snapshots by the same number.
        ASSERT_EQ(framed.size(), full.size()) << c.what;
        for (size_t i = 0; i < full.size(); ++i) {
            EXPECT_EQ(framed[i].name, full[i].name) << c.what;
            EXPECT_NEAR(framed[i].screen.x, full[i].screen.x, 1e-3f) << c.what << ": " << full[i].name;
            EXPECT_NEAR(framed[i].screen.y, full[i].screen.y, 1e-3f) << c.what << ": " << full[i].name;
            EXPECT_NEAR(framed[i].screen.width, full[i].screen.width, 1e-3f) << c.what << ": " << full[i].name;
            EXPECT_NEAR(framed[i].screen.height, full[i].screen.height, 1e-3f) << c.what << ": " << full[i].name;
        }
        // Destroyed at once and not at the end of a frame, so the next Build does not share the
        // canvas with the old tree.
        Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(LayoutChangesTest, TheSharedRayCastSeesChangesMadeEarlierInTheSameFrame)
{
    Image* back = Picture("Back", {200, 200});
    // The only frame in this test. Each later answer has to take in changes that no frame has laid
    // out yet.
    Step();
    auto top = [] {
        const auto& hits = EventSystem::FrameRaycast(kCentre);
        return hits.empty() ? std::string("nothing") : hits.front().gameObject->name();
    };
    EXPECT_EQ(top(), "Back");
    back->SetRaycastTarget(false);
    EXPECT_EQ(top(), "nothing");
    back->SetRaycastTarget(true);
    EXPECT_EQ(top(), "Back");
    // Created after the frame, so the cast itself has to see to it that the new picture has its
    // place.
    Image* front = Picture("Front", {50, 50});
    EXPECT_EQ(top(), "Front");
    front->gameObject()->SetActive(false);
    EXPECT_EQ(top(), "Back");
    // Back is 200 wide, so moving it 300 to the right puts its left edge 200 past the centre.
    RectTransform::Of(back->transform())->SetAnchoredPosition({300, 0});
    EXPECT_EQ(top(), "nothing");
    RectTransform::Of(back->transform())->SetAnchoredPosition({0, 0});
    EXPECT_EQ(top(), "Back");
    Object::Destroy(back->gameObject()); // gone from the cast at once, though removed at frame end
    EXPECT_EQ(top(), "nothing");
}

class ComponentCastTest : public UITest {};

TEST_F(ComponentCastTest, AnswersAsDynamicCastDoesForEveryBaseAndInterface)
{
    GameObject* go = GameObject::Create("Widget");
    go->AddComponent<RectTransform>();
    Component* components[] = {go->transform(), go->AddComponent<Image>(), go->AddComponent<EventRecorder>()};
    for (int round = 0; round < 2; ++round) // the first round learns each type, the second reads it back
        for (Component* c : components) {
            // Comparing addresses checks more than success: an interface may lie at another
            // address than the Component, and a cast that should fail must give null on both
            // sides.
            EXPECT_EQ(ComponentCast<IPointerClickHandler>(c), dynamic_cast<IPointerClickHandler*>(c));
            EXPECT_EQ(ComponentCast<IDeselectHandler>(c), dynamic_cast<IDeselectHandler*>(c));
            EXPECT_EQ(ComponentCast<Behaviour>(c), dynamic_cast<Behaviour*>(c));
            EXPECT_EQ(ComponentCast<Graphic>(c), dynamic_cast<Graphic*>(c));
            EXPECT_EQ(ComponentCast<RectTransform>(c), dynamic_cast<RectTransform*>(c));
        }
    // Makes sure that the comparisons above were not all null against null.
    EXPECT_NE(ComponentCast<IDeselectHandler>(components[2]), nullptr);
    EXPECT_EQ(ComponentCast<Graphic>(static_cast<Component*>(nullptr)), nullptr);
}
