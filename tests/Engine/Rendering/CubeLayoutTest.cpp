#include "Engine/Rendering/Mesh.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

class CubeLayoutTest : public Testing::EngineTest {};

// Texture-coordinate tools address the cube's faces by vertex number: for each face the top-left,
// top-right, bottom-left and bottom-right corners as seen from outside.
TEST_F(CubeLayoutTest, TwentyFourVerticesInTheFaceAndCornerOrderOfTheUvTools)
{
    struct Face {
        const char* name;
        Vector3 normal;
        uint32_t topLeft, topRight, bottomLeft, bottomRight;
        Vector3 up; // the face's up direction seen from outside
    };
    const Face faces[] = {
        {"front", {0, 0, -1}, 2, 3, 0, 1, {0, 1, 0}},    {"back", {0, 0, 1}, 6, 7, 10, 11, {0, 1, 0}},
        {"left", {-1, 0, 0}, 19, 17, 16, 18, {0, 1, 0}}, {"right", {1, 0, 0}, 23, 21, 20, 22, {0, 1, 0}},
        {"top", {0, 1, 0}, 4, 5, 8, 9, {0, 0, 1}},       {"bottom", {0, -1, 0}, 15, 13, 12, 14, {0, 0, -1}},
    };
    const Mesh* cube = Mesh::GetPrimitive(PrimitiveType::Cube);
    ASSERT_EQ(cube->vertices.size(), 24u);
    ASSERT_EQ(cube->triangles.size(), 36u);
    for (const Face& f : faces) {
        SCOPED_TRACE(f.name);
        // Right seen from outside, in the engine's left-handed axes.
        const Vector3 right = glm::cross(f.normal, f.up);
        const Vector3 centre = f.normal * 0.5f;
        const struct {
            uint32_t index;
            Vector2 uv;
            Vector3 position;
        } corners[] = {
            {f.topLeft, {0, 1}, centre + (f.up - right) * 0.5f},
            {f.topRight, {1, 1}, centre + (f.up + right) * 0.5f},
            {f.bottomLeft, {0, 0}, centre + (-f.up - right) * 0.5f},
            {f.bottomRight, {1, 0}, centre + (-f.up + right) * 0.5f},
        };
        for (const auto& c : corners) {
            SCOPED_TRACE(c.index);
            EXPECT_EQ(cube->uv[c.index], c.uv);
            EXPECT_EQ(cube->normals[c.index], f.normal);
            EXPECT_NEAR(glm::length(cube->vertices[c.index] - c.position), 0, 1e-6f);
        }
    }
}

} // namespace
