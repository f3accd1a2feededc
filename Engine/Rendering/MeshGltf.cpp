// glTF reading for Mesh::LoadGltf. Pictures inside glTF files are not read: materials come
// from the engine's own material files.
#include "Engine/Rendering/Mesh.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

namespace Engine {
namespace {

// Reports success without decoding anything, so that a picture in the file does not make tinygltf
// fail the whole load.
bool NoImages(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*)
{
    return true;
}

// Reads accessor `index` as `count` floats per element; false when the accessor is unusable.
bool ReadFloats(const tinygltf::Model& model, int index, int count, std::vector<float>& out)
{
    // LoadGltf passes -1 for an attribute the primitive lacks, and this range check turns it into
    // a plain false.
    if (index < 0 || index >= static_cast<int>(model.accessors.size()))
        return false;
    const tinygltf::Accessor& acc = model.accessors[index];
    // No conversion takes place: texture coordinates stored as normalised integers, which glTF
    // permits, are refused here and LoadGltf treats them as absent.
    if (acc.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || tinygltf::GetNumComponentsInType(acc.type) != count)
        return false;
    if (acc.bufferView < 0 || acc.bufferView >= static_cast<int>(model.bufferViews.size()))
        return false;
    const tinygltf::BufferView& view = model.bufferViews[acc.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
        return false;
    const auto& data = model.buffers[view.buffer].data;
    // A stride of 0 means the elements are tightly packed; otherwise other attributes may lie
    // between them.
    const size_t stride = view.byteStride ? view.byteStride : sizeof(float) * count;
    const size_t start = view.byteOffset + acc.byteOffset;
    // The last element needs only its own bytes, not a full stride: three positions at stride 32
    // from byte 0 need 2 * 32 + 12 = 76 bytes. An empty accessor skips the test because count - 1
    // would wrap around.
    if (acc.count > 0 && start + stride * (acc.count - 1) + sizeof(float) * count > data.size())
        return false;
    out.resize(acc.count * count);
    for (size_t i = 0; i < acc.count; ++i)
        std::memcpy(&out[i * count], &data[start + stride * i], sizeof(float) * count);
    return true;
}

// Widens indices of 1, 2 or 4 bytes to 32 bits and refuses other component types. The values are
// not compared with the vertex count here; LoadGltf does that for each triangle.
bool ReadIndices(const tinygltf::Model& model, int index, std::vector<uint32_t>& out)
{
    if (index < 0 || index >= static_cast<int>(model.accessors.size()))
        return false;
    const tinygltf::Accessor& acc = model.accessors[index];
    if (acc.bufferView < 0 || acc.bufferView >= static_cast<int>(model.bufferViews.size()))
        return false;
    const tinygltf::BufferView& view = model.bufferViews[acc.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
        return false;
    const auto& data = model.buffers[view.buffer].data;
    const size_t size = acc.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT     ? 4
                        : acc.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                        : acc.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE  ? 1
                                                                                      : 0;
    if (size == 0)
        return false;
    const size_t stride = view.byteStride ? view.byteStride : size;
    const size_t start = view.byteOffset + acc.byteOffset;
    // The same bound as in ReadFloats, with one index as the element: four 2-byte indices from
    // byte 6 need 6 + 2 * 3 + 2 = 14 bytes.
    if (acc.count > 0 && start + stride * (acc.count - 1) + size > data.size())
        return false;
    out.resize(acc.count);
    for (size_t i = 0; i < acc.count; ++i) {
        const unsigned char* p = &data[start + stride * i];
        out[i] = size == 4   ? *reinterpret_cast<const uint32_t*>(p)
                 : size == 2 ? *reinterpret_cast<const uint16_t*>(p)
                             : *p;
    }
    return true;
}

} // namespace

// Returns one mesh per glTF mesh in file order, even when all its primitives were skipped, so
// positions in the result match those in the file. Node transforms are not applied; vertices stay
// in the mesh's own space.
std::vector<std::unique_ptr<Mesh>> Mesh::LoadGltf(const std::string& path)
{
    std::vector<std::unique_ptr<Mesh>> meshes;
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(NoImages, nullptr);
    tinygltf::Model model;
    std::string error, warning;
    const bool binary = path.size() >= 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
    const bool ok = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, path)
                           : loader.LoadASCIIFromFile(&model, &error, &warning, path);
    // Logged before the success check so that the warnings of a failed load appear as well.
    if (!warning.empty())
        Log::Warning(fmt::format("{}: {}", path, warning));
    if (!ok) {
        Log::Error(fmt::format("{}: the model cannot be read: {}", path, error));
        return meshes;
    }
    for (size_t mi = 0; mi < model.meshes.size(); ++mi) {
        const tinygltf::Mesh& source = model.meshes[mi];
        auto mesh = std::make_unique<Mesh>();
        mesh->SetName(source.name.empty() ? fmt::format("Mesh{}", mi) : source.name);
        // Stays true only while each primitive whose positions were read also had normals. A
        // single one without them causes the normals of the whole mesh to be recomputed, including
        // those the file supplied.
        bool anyNormals = true;
        for (size_t pi = 0; pi < source.primitives.size(); ++pi) {
            const tinygltf::Primitive& prim = source.primitives[pi];
            const std::string where = fmt::format("{}: meshes[{}].primitives[{}]", path, mi, pi);
            // glTF defaults to triangles, so tinygltf's unset mode, -1, is accepted too.
            if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) {
                Log::Warning(fmt::format("{}: only triangles are read; skipped", where));
                continue;
            }
            std::vector<float> pos, nrm, tex;
            const auto attr = [&](const char* name) {
                const auto it = prim.attributes.find(name);
                return it == prim.attributes.end() ? -1 : it->second;
            };
            if (!ReadFloats(model, attr("POSITION"), 3, pos)) {
                Log::Error(fmt::format("{}: positions missing or unreadable; skipped", where));
                continue;
            }
            const size_t count = pos.size() / 3;
            // The sizes must agree because the loop below indexes normals and texture coordinates
            // by vertex number.
            const bool hasNormals = ReadFloats(model, attr("NORMAL"), 3, nrm) && nrm.size() == pos.size();
            const bool hasUv = ReadFloats(model, attr("TEXCOORD_0"), 2, tex) && tex.size() / 2 == count;
            anyNormals = anyNormals && hasNormals;
            std::vector<uint32_t> indices;
            if (prim.indices >= 0) {
                if (!ReadIndices(model, prim.indices, indices)) {
                    Log::Error(fmt::format("{}: indices unreadable; skipped", where));
                    continue;
                }
            } else {
                // Without indices the vertices form triangles in the order they are stored: 0, 1,
                // 2, then 3, 4, 5.
                for (uint32_t i = 0; i < count; ++i)
                    indices.push_back(i);
            }
            // Must be taken before this primitive's vertices are appended, since its indices count
            // from 0. After a first primitive of 24 vertices, index 5 of the second becomes 29.
            const auto base = static_cast<uint32_t>(mesh->vertices.size());
            // glTF is right-handed with +z towards the viewer: mirror z so faces keep facing the
            // viewer, and reverse each triangle since glTF fronts wind counter-clockwise.
            for (size_t i = 0; i < count; ++i) {
                mesh->vertices.emplace_back(pos[i * 3], pos[i * 3 + 1], -pos[i * 3 + 2]);
                // The placeholder keeps normals parallel to vertices; RecalculateNormals
                // overwrites it once all primitives are merged.
                mesh->normals.push_back(hasNormals ? Vector3(nrm[i * 3], nrm[i * 3 + 1], -nrm[i * 3 + 2])
                                                   : Vector3(0, 1, 0));
                // glTF measures v from the top of the picture, so it is flipped: 0.25 becomes
                // 0.75.
                mesh->uv.push_back(hasUv ? Vector2(tex[i * 2], 1 - tex[i * 2 + 1]) : Vector2(0));
            }
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                // Compared with this primitive's own count, before base is added; otherwise a bad
                // index could land on a vertex of another primitive.
                if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count) {
                    Log::Error(fmt::format("{}: an index is out of range; triangle skipped", where));
                    continue;
                }
                mesh->triangles.insert(mesh->triangles.end(),
                                       {base + indices[i], base + indices[i + 2], base + indices[i + 1]});
            }
        }
        // Has to wait until every primitive is merged, because it rebuilds all normals from the
        // mirrored vertices and reversed triangles.
        if (!anyNormals)
            mesh->RecalculateNormals();
        // Computes the bounds, which filling the arrays directly has left at their default.
        mesh->MarkChanged();
        meshes.push_back(std::move(mesh));
    }
    return meshes;
}

} // namespace Engine
