#pragma once
// Triangles with per-vertex positions, normals, texture coordinates and optional colours.
// Triangles wind counter-clockwise seen from the outside in the engine's left-handed view
// (x right, y up, z forward), that is clockwise in the GPU's right-handed terms.

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/Bounds.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class PrimitiveType : int32_t { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

class Mesh : public Object {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    /// Empty, or one per vertex.
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;

    /// Call after changing the arrays: recomputes bounds and tells GPU copies to refresh.
    void MarkChanged();
    /// Smooth normals from the triangles.
    void RecalculateNormals();
    Bounds bounds() const { return m_bounds; }
    uint32_t version() const { return m_version; }
    /// A deep copy named "<name> Instance".
    std::unique_ptr<Mesh> Clone() const;

    /// The built-in mesh of a primitive, shared and owned by the engine (one per runtime).
    /// Sizes: cube 1, sphere diameter 1, cylinder and capsule 1 wide and 2 tall, plane 10 x 10
    /// facing +y, quad 1 x 1 facing -z (towards a camera looking along +z).
    static Mesh* GetPrimitive(PrimitiveType type);

    /// Reads every mesh of a glTF (.gltf or .glb) file, each primitive's triangles merged per
    /// mesh. Errors are logged with the file's name; returns what could be read.
    static std::vector<std::unique_ptr<Mesh>> LoadGltf(const std::string& path);

private:
    Bounds m_bounds;
    uint32_t m_version = 1;
};

} // namespace Engine
