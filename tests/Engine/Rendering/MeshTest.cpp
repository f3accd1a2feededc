/*
 * Checks mesh geometry on its own, with no renderer installed here: the shared primitives, normals
 * worked out from triangles, and models read from glTF files. The tests rest on one convention,
 * that the front of a triangle is the side cross(second - first, third - first) points to. A
 * viewer on that side sees the corners run clockwise, and glTF data has to be turned round to fit.
 */
#include "Engine/Rendering/Mesh.h"

#include "support/EngineTest.h"

#include <filesystem>

using namespace Engine;

namespace {

class MeshTest : public Testing::EngineTest {};

TEST_F(MeshTest, PrimitivesAreClosedOutwardFacingAndTextured)
{
    // `size` is the expected extent of the bounds, with 0 on the axis along which a flat shape has
    // no thickness.
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    for (const Case& c : {Case{PrimitiveType::Cube, {1, 1, 1}}, Case{PrimitiveType::Sphere, {1, 1, 1}},
                          Case{PrimitiveType::Cylinder, {1, 2, 1}}, Case{PrimitiveType::Capsule, {1, 2, 1}},
                          Case{PrimitiveType::Plane, {10, 0, 10}}, Case{PrimitiveType::Quad, {1, 1, 0}}}) {
        const Mesh* m = Mesh::GetPrimitive(c.type);
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(m->name());
        EXPECT_EQ(m, Mesh::GetPrimitive(c.type)) << "shared";
        EXPECT_EQ(m->normals.size(), m->vertices.size());
        EXPECT_EQ(m->uv.size(), m->vertices.size());
        // Stops the test here on a broken index list, because the loop below reads three indices
        // at a time.
        ASSERT_EQ(m->triangles.size() % 3, 0u);
        const Vector3 size = m->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(size.z, c.size.z, 1e-3f);
        int misfacing = 0, degenerate = 0;
        for (size_t i = 0; i < m->triangles.size(); i += 3) {
            const Vector3 a = m->vertices[m->triangles[i]], b = m->vertices[m->triangles[i + 1]],
                          d = m->vertices[m->triangles[i + 2]];
            const Vector3 face = glm::cross(b - a, d - a); // front side in the engine's winding
            // A triangle without area has no facing to test, so it is counted apart instead of
            // being taken for a misfacing one.
            if (glm::length(face) < 1e-7f) {
                ++degenerate;
                continue;
            }
            // The sum is left unnormalised, since only the sign of its dot product with the face
            // is used.
            const Vector3 n =
                m->normals[m->triangles[i]] + m->normals[m->triangles[i + 1]] + m->normals[m->triangles[i + 2]];
            // The comparison adds 0 or 1. A closed shape's triangle can fail both checks and count
            // twice, which does no harm as the total must be 0.
            misfacing += glm::dot(face, n) <= 0;
            // Closed shapes: faces point away from the centre; flat ones towards their normal.
            if (c.type != PrimitiveType::Plane && c.type != PrimitiveType::Quad)
                misfacing += glm::dot(face, (a + b + d) / 3.0f) <= 0;
        }
        EXPECT_EQ(misfacing, 0);
        // Without this, a mesh made only of empty triangles would pass with nothing misfacing.
        EXPECT_LT(degenerate, static_cast<int>(m->triangles.size() / 3)) << "mostly real triangles";
    }
    EXPECT_EQ(Mesh::GetPrimitive(PrimitiveType::Quad)->normals[0], Vector3(0, 0, -1))
        << "faces a camera looking along +z";
}

TEST_F(MeshTest, RecalculateNormalsFollowsTheWinding)
{
    Mesh m;
    // With these corners cross((0, 1, 0), (1, 1, 0)) is (0, 0, -1), the normal expected below.
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    m.triangles = {0, 1, 2}; // clockwise seen from -z
    m.RecalculateNormals();
    EXPECT_EQ(m.normals[0], Vector3(0, 0, -1));
}

TEST_F(MeshTest, GltfMeshesAreReadIntoTheEngineHandedness)
{
    // One triangle, counter-clockwise seen from +z in the file's right-handed terms.
    const std::string dir = dataDir();
    const float positions[] = {0, 0, 1, 1, 0, 1, 0, 1, 1};
    // The fourth index is padding: 36 bytes of positions and 8 of indices make the declared 44,
    // while the accessor reads only three indices (6 bytes).
    const uint16_t indices[] = {0, 1, 2, 0};
    std::string bin(reinterpret_cast<const char*>(positions), sizeof positions);
    bin.append(reinterpret_cast<const char*>(indices), sizeof indices);
    Testing::WriteFile(dir + "/tri.bin", bin);
    Testing::WriteFile(dir + "/tri.gltf", R"({
      "asset": {"version": "2.0"},
      "buffers": [{"uri": "tri.bin", "byteLength": 44}],
      "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
      "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0,0,1], "max": [1,1,1]},
        {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}],
      "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}]
    })");
    auto meshes = Mesh::LoadGltf(dir + "/tri.gltf");
    ASSERT_EQ(meshes.size(), 1u) << log().Dump();
    const Mesh& m = *meshes[0];
    EXPECT_EQ(m.name(), "Tri");
    ASSERT_EQ(m.vertices.size(), 3u);
    EXPECT_EQ(m.vertices[0], Vector3(0, 0, -1)) << "z mirrored";
    // Negating z alone would leave the cross product of corners 0, 1, 2 at +z, so the corner order
    // must be reversed as well. The file holds no normals, so the one checked below has to be
    // derived from the triangle.
    ASSERT_EQ(m.triangles.size(), 3u);
    // It faced the file's viewer (+z side); mirrored it faces ours (-z side).
    EXPECT_NEAR(m.normals[0].z, -1.0f, 1e-5f);

    EXPECT_TRUE(Mesh::LoadGltf(dir + "/missing.gltf").empty());
    EXPECT_EQ(log().CountContaining(LogType::Error, "missing.gltf: the model cannot be read"), 1);
}

} // namespace
