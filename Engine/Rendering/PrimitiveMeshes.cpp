/*
 * Builds the six primitive shapes as vertex and triangle lists around the origin.
 * BuildPrimitiveMesh picks the builder by type and names the result. Sphere, cylinder and capsule
 * are revolved from a profile by Lathe, with Disc closing the cylinder's ends, while cube, plane
 * and quad place their corners directly. Positions, normals and texture coordinates are parallel
 * arrays, and triangles index them clockwise as seen from the normal's side.
 */
#include "Engine/Rendering/PrimitiveMeshes.h"

namespace Engine {
namespace {

constexpr float kPi = Mathf::PI;

void AddVertex(Mesh& m, Vector3 p, Vector3 n, Vector2 uv)
{
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(uv);
}

// A quad whose corners a, b, c, d go clockwise seen from the front (the normal's side) in the
// engine's left-handed view.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n)
{
    // Taken before the corners are added, so the indices stay right when the mesh already holds
    // vertices.
    const auto base = static_cast<uint32_t>(m.vertices.size());
    AddVertex(m, a, n, {0, 0});
    AddVertex(m, b, n, {0, 1});
    AddVertex(m, c, n, {1, 1});
    AddVertex(m, d, n, {1, 0});
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// One face of the cube: its corners seen from outside, the normal, and the vertex numbers the
// corners take in the 24-vertex layout (texture-coordinate tools address faces by them).
struct CubeFace {
    Vector3 bottomLeft, topLeft, topRight, bottomRight;
    Vector3 normal;
    uint32_t iBottomLeft, iTopLeft, iTopRight, iBottomRight;
};

std::unique_ptr<Mesh> Cube()
{
    const float h = 0.5f;
    // In the order the faces were always drawn, so depth ties resolve as before.
    const CubeFace faces[] = {
        {{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1}, 0, 2, 3, 1}, // front (-z)
        {{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1}, 10, 6, 7, 11}, // back (+z)
        {{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0}, 20, 23, 21, 22}, // right
        {{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0}, 16, 19, 17, 18}, // left
        {{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0}, 8, 4, 5, 9}, // top
        {{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0}, 12, 15, 13, 14}, // bottom
    };
    auto m = std::make_unique<Mesh>();
    // Sized up front because the faces write to scattered places, the front to 0, 2, 3, 1 and the
    // back to 10, 6, 7, 11. The six faces together must fill each of the 24 places once. Faces
    // share no vertices, so each keeps its own flat normal and picture corners.
    m->vertices.resize(24);
    m->normals.resize(24);
    m->uv.resize(24);
    auto put = [&](uint32_t i, Vector3 p, Vector3 n, Vector2 uv) {
        m->vertices[i] = p;
        m->normals[i] = n;
        m->uv[i] = uv;
    };
    for (const CubeFace& f : faces) {
        put(f.iBottomLeft, f.bottomLeft, f.normal, {0, 0});
        put(f.iTopLeft, f.topLeft, f.normal, {0, 1});
        put(f.iTopRight, f.topRight, f.normal, {1, 1});
        put(f.iBottomRight, f.bottomRight, f.normal, {1, 0});
        m->triangles.insert(m->triangles.end(),
                            {f.iBottomLeft, f.iTopLeft, f.iTopRight, f.iBottomLeft, f.iTopRight, f.iBottomRight});
    }
    return m;
}

// Rings of latitude from the top (v = 1) down; `profile(t)` gives (radius, y) for t in 0..1.
template <class Profile>
void Lathe(Mesh& m, int segments, int rings, Profile profile, bool smoothFromProfile)
{
    // Later indices are relative to this, so a mesh may be put together from several Lathe and
    // Disc calls.
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        auto [radius, y, normalY] = profile(t);
        if (radius < 1e-5f)
            radius = 0; // poles meet in one point
        // Runs one step past the last segment: the extra column repeats the first position but
        // carries the other end of the texture, so the picture does not run backwards across the
        // seam. The sphere thus has 17 rows of 25 vertices.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float a = u * 2 * kPi;
            const Vector3 dir(std::cos(a), 0, std::sin(a));
            // The sideways part follows from the normal having length 1: a normalY of 0.6 leaves
            // 0.8. The max keeps a rounding error above 1 from reaching the square root as a
            // negative number. Without the profile's normal the wall faces straight outwards.
            Vector3 n =
                smoothFromProfile
                    ? glm::normalize(dir * std::sqrt(std::max(0.0f, 1 - normalY * normalY)) + Vector3(0, normalY, 0))
                    : dir;
            AddVertex(m, dir * radius + Vector3(0, y, 0), n, {1 - u, 1 - t});
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and b lie on this ring, c and d below them on the next. With 24 segments the first
            // cell is 0, 1, 25, 26. Where a ring has shrunk to a pole, one of the cell's two
            // triangles has no area.
            const uint32_t a = base + r * row + s, b = a + 1, c = a + row, d = c + 1;
            m.triangles.insert(m.triangles.end(), {a, b, c, b, d, c});
        }
}

// Builds a flat lid as a fan around a centre vertex. The rim gets vertices of its own, since the
// wall's vertices at the same places carry sideways normals and sharing them would round off the
// edge's shading.
void Disc(Mesh& m, int segments, float y, float radius, bool up)
{
    const auto centre = static_cast<uint32_t>(m.vertices.size());
    const Vector3 n(0, up ? 1.0f : -1.0f, 0);
    AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float a = static_cast<float>(s) / static_cast<float>(segments) * 2 * kPi;
        AddVertex(m, {std::cos(a) * radius, y, std::sin(a) * radius}, n,
                  {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t a = centre + 1 + s, b = a + 1;
        // The rim's angle runs from +x towards +z, so the two rim corners swap places to stay
        // clockwise from above or from below.
        if (up)
            m.triangles.insert(m.triangles.end(), {centre, b, a});
        else
            m.triangles.insert(m.triangles.end(), {centre, a, b});
    }
}

// One profile sample for Lathe: distance from the y axis, height, and the y part of the unit
// normal.
struct Ring {
    float radius, y, normalY;
};

std::unique_ptr<Mesh> Sphere()
{
    auto m = std::make_unique<Mesh>();
    Lathe(
        *m, 24, 16,
        [](float t) {
            // Runs from the top pole to the bottom one: t = 0.5 gives the equator, with radius
            // 0.5, height 0 and a level normal.
            const float phi = t * kPi;
            return Ring{0.5f * std::sin(phi), 0.5f * std::cos(phi), std::cos(phi)};
        },
        true);
    return m;
}

std::unique_ptr<Mesh> Cylinder()
{
    auto m = std::make_unique<Mesh>();
    // The wall is straight, so a single band from y = 1 to y = -1 is enough.
    Lathe(
        *m, 24, 1,
        [](float t) {
            return Ring{0.5f, 1 - 2 * t, 0};
        },
        false);
    Disc(*m, 24, 1, 0.5f, true);
    Disc(*m, 24, -1, 0.5f, false);
    return m;
}

std::unique_ptr<Mesh> Capsule()
{
    // Hemisphere, straight part, hemisphere: total height 2, radius 0.5.
    auto m = std::make_unique<Mesh>();
    // The 24 rings give each third 8 bands, so the joins fall on rings. At t = 1/6 the radius is
    // about 0.354 and y about 0.854; t = 0.5 is the middle at y = 0. Neighbouring formulas agree
    // at the joins (radius 0.5, y 0.5 and -0.5), so it does not matter which one rounding picks
    // there.
    Lathe(
        *m, 24, 24,
        [](float t) {
            if (t < 1.0f / 3.0f) {
                const float phi = t * 3 * kPi * 0.5f;
                return Ring{0.5f * std::sin(phi), 0.5f + 0.5f * std::cos(phi), std::cos(phi)};
            }
            if (t <= 2.0f / 3.0f)
                return Ring{0.5f, 0.5f - (t - 1.0f / 3.0f) * 3.0f, 0};
            const float phi = kPi * 0.5f + (t - 2.0f / 3.0f) * 3 * kPi * 0.5f;
            return Ring{0.5f * std::sin(phi), -0.5f + 0.5f * std::cos(phi), std::cos(phi)};
        },
        true);
    return m;
}

std::unique_ptr<Mesh> PlaneMesh()
{
    auto m = std::make_unique<Mesh>();
    const int cells = 10;
    // Gives 11 x 11 vertices one unit apart, running from (5, 5) with texture corner (1, 1) down
    // to (-5, -5) with (0, 0).
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            AddVertex(*m, {5.0f - x, 0, 5.0f - z}, {0, 1, 0}, {1 - x / 10.0f, 1 - z / 10.0f});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Both x and z fall as the indices grow, which is why a, c, b is the clockwise order
            // from above.
            const uint32_t a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            m->triangles.insert(m->triangles.end(), {a, c, b, b, c, d});
        }
    return m;
}

std::unique_ptr<Mesh> Quad()
{
    auto m = std::make_unique<Mesh>();
    // Faces -z; the picture's bottom left lands on (-0.5, -0.5).
    AddQuad(*m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
    return m;
}

} // namespace

std::unique_ptr<Mesh> BuildPrimitiveMesh(PrimitiveType type)
{
    std::unique_ptr<Mesh> m;
    const char* name = "";
    switch (type) {
    case PrimitiveType::Cube:
        m = Cube();
        name = "Cube";
        break;
    case PrimitiveType::Sphere:
        m = Sphere();
        name = "Sphere";
        break;
    case PrimitiveType::Cylinder:
        m = Cylinder();
        name = "Cylinder";
        break;
    case PrimitiveType::Capsule:
        m = Capsule();
        name = "Capsule";
        break;
    case PrimitiveType::Plane:
        m = PlaneMesh();
        name = "Plane";
        break;
    case PrimitiveType::Quad:
        m = Quad();
        name = "Quad";
        break;
    }
    // A type outside the cases above gives null, so the caller must test the result.
    if (!m)
        return nullptr;
    m->SetName(name);
    m->MarkChanged();
    return m;
}

} // namespace Engine
