/*
 * Derives bounds, normals and a version number from a mesh's public arrays, and hands out shared
 * primitive meshes built on first use. Nothing watches the arrays, so code that edits them must
 * call MarkChanged afterwards. RecalculateNormals raises the version too, but leaves the bounds as
 * they were.
 */
#include "Engine/Rendering/Mesh.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/PrimitiveMeshes.h"

#include <array>

namespace Engine {

void Mesh::MarkChanged()
{
    if (vertices.empty()) {
        m_bounds = Bounds();
    } else {
        Vector3 lo = vertices[0], hi = vertices[0];
        for (const Vector3& v : vertices) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        m_bounds = Bounds::FromMinMax(lo, hi);
    }
    ++m_version;
}

void Mesh::RecalculateNormals()
{
    normals.assign(vertices.size(), Vector3(0));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size())
            continue;
        // Clockwise seen from the front in the left-handed view is this right-handed cross.
        const Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is added unnormalised; its length is twice the triangle's area, so
        // larger triangles weigh more in the smoothed normal.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex with no usable triangle has a zero sum, which cannot be normalised, so it gets
    // straight up.
    for (Vector3& n : normals)
        n = glm::length(n) > 0 ? glm::normalize(n) : Vector3(0, 1, 0);
    ++m_version;
}

std::unique_ptr<Mesh> Mesh::Clone() const
{
    auto copy = std::make_unique<Mesh>();
    copy->SetName(name() + " Instance");
    copy->vertices = vertices;
    copy->normals = normals;
    copy->uv = uv;
    copy->colors = colors;
    copy->triangles = triangles;
    copy->MarkChanged();
    return copy;
}

Mesh* Mesh::GetPrimitive(PrimitiveType type)
{
    static std::array<std::unique_ptr<Mesh>, 6> cache;
    // The static initialiser registers the reset just once. The reset destroys the cached meshes,
    // so pointers from earlier calls must not outlive it.
    static const bool registered = (Runtime::RegisterReset([] {
                                        for (auto& m : cache)
                                            m.reset();
                                    }),
                                    true);
    (void)registered;
    const auto index = static_cast<size_t>(type);
    if (index >= cache.size())
        return nullptr;
    if (!cache[index])
        cache[index] = BuildPrimitiveMesh(type);
    return cache[index].get();
}

} // namespace Engine
