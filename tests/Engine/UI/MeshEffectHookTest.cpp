/*
 * Follows mesh effects from BuildQuads to the recorded draws. Effects may first add or change
 * whole quads and then edit the result vertex by vertex, and colours set on vertices end up as the
 * quads' corner colours. The tests read the quads directly after a layout, then the frame that the
 * null renderer recorded.
 */
#include "Engine/Rendering/Null/NullRenderer.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/BaseMeshEffect.h"
#include "Engine/UI/Shadow.h"

#include "UITest.h"

using namespace Engine;

namespace {

// Colours each vertex by its place in the quad and notes the positions it was given.
class CornerPaint : public BaseMeshEffect {
public:
    // Leaves the quads alone, so everything this effect does comes through ModifyMesh.
    void ModifyQuads(std::vector<UIQuad>& /*quads*/) const override {}
    void ModifyMesh(UIMesh& mesh) const override
    {
        // Cleared on every call, so the list describes the latest mesh only, however often the
        // quads are built. It is mutable because the hook is const.
        positions.clear();
        for (size_t i = 0; i < mesh.vertexCount(); ++i) {
            positions.push_back(mesh.position(i));
            // Vertices come four to a quad, so i % 4 is the corner: vertex 6 is corner 2 of the
            // second quad.
            mesh.SetColor(i, kCorners[i % 4]);
        }
    }
    static constexpr Color kCorners[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}};
    mutable std::vector<Vector3> positions;
};

class MeshEffectHookTest : public UITesting::UITest {};

TEST_F(MeshEffectHookTest, TheMeshFormSeesEveryVertexAfterTheQuadFormAndItsColoursReachTheBackEnd)
{
    auto* renderer = new NullRenderer();
    RenderSystem::Install(std::unique_ptr<RenderBackend>(renderer));
    Image* image = Picture("Badge", {100, 40}, {10, 20});
    image->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    auto* shadow = image->gameObject()->AddComponent<Shadow>();
    auto* paint = image->gameObject()->AddComponent<CornerPaint>();
    Step(); // lays the canvas out

    std::vector<UIQuad> quads = image->BuildQuads();
    ASSERT_EQ(quads.size(), 2u) << "the shadow's copy and the picture";
    // Two quads of four corners. The shadow's copy comes first, so the picture's own corners are
    // positions 4 to 7.
    ASSERT_EQ(paint->positions.size(), 8u);
    // The picture: 100 x 40 centred at the screen centre moved by (10, 20).
    const Vector3 expected[4] = {{360, 300, 0}, {460, 300, 0}, {460, 340, 0}, {360, 340, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(paint->positions[4 + i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(paint->positions[4 + i].y, expected[i].y, 1e-3f) << i;
    }
    for (const UIQuad& q : quads) {
        EXPECT_TRUE(q.cornerColored);
        EXPECT_EQ(q.color, Color::white()) << "the corners carry the colour";
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(q.cornerColors[i], CornerPaint::kCorners[i]);
    }

    Step();
    const FrameRecord& frame = renderer->lastFrame();
    ASSERT_EQ(frame.draws.size(), 2u);
    EXPECT_TRUE(frame.draws[1].cornerColored);
    EXPECT_EQ(frame.draws[1].cornerColors[2], CornerPaint::kCorners[2]);

    paint->SetEnabled(false);
    shadow->SetEnabled(false);
    quads = image->BuildQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FALSE(quads[0].cornerColored) << "a disabled effect is not asked";
    EXPECT_EQ(quads[0].color, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(MeshEffectHookTest, AVertexKeepsItsQuadsColourUntilSet)
{
    std::vector<UIQuad> quads(1);
    quads[0].color = Color(0.2f, 0.4f, 0.6f, 1);
    // The mesh edits the vector it is given and not a copy, so the vector must outlive it.
    UIMesh mesh(quads);
    EXPECT_EQ(mesh.color(3), Color(0.2f, 0.4f, 0.6f, 1));
    mesh.SetColor(1, Color(1, 0, 0, 1));
    EXPECT_EQ(mesh.color(0), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(mesh.color(1), Color(1, 0, 0, 1));
    // Setting one vertex moves the colour to the corners, where the other vertices keep the old
    // one, and turns the quad's own colour white.
    EXPECT_EQ(quads[0].color, Color::white());
}

} // namespace
