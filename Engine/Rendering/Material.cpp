/*
 * Stores a shader name and three property maps, and fills them from JSON. The getters look up
 * without inserting, so reading an unset property returns a default and leaves HasProperty
 * unchanged, while the setters create the entry. FromJson passes each readable value to those same
 * setters and logs the others, so a partly wrong file still yields a usable material. The shader
 * name also decides, by plain text search, whether the material counts as unlit or transparent.
 */
#include "Engine/Rendering/Material.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using json = nlohmann::json;

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Accepts an array of exactly two numbers or an object with numeric x and y. Anything else gives
// none, which lets the caller log the JSON path.
std::optional<Vector2> ReadVector2(const json& v)
{
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
        return Vector2(v[0].get<float>(), v[1].get<float>());
    if (v.is_object() && v.contains("x") && v.contains("y") && v["x"].is_number() && v["y"].is_number())
        return Vector2(v["x"].get<float>(), v["y"].get<float>());
    return std::nullopt;
}

std::optional<Color> ReadColor(const json& v)
{
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Alpha starts at 1, so three numbers read as opaque: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number())
                return std::nullopt;
            c[i] = v[i].get<float>();
        }
        return Color(c[0], c[1], c[2], c[3]);
    }
    if (v.is_object()) {
        Color c(0, 0, 0, 1);
        const char* keys[] = {"r", "g", "b", "a"};
        float* fields[] = {&c.r, &c.g, &c.b, &c.a};
        for (int i = 0; i < 4; ++i) {
            const auto it = v.find(keys[i]);
            if (it == v.end()) {
                // Only alpha may be absent. A missing r, g or b rejects the whole colour rather
                // than reading as 0.
                if (i < 3)
                    return std::nullopt;
                continue;
            }
            if (!it->is_number())
                return std::nullopt;
            *fields[i] = it->get<float>();
        }
        return c;
    }
    return std::nullopt;
}

} // namespace

Material::Material(std::string shaderName) : m_shader(std::move(shaderName)) {}

std::unique_ptr<Material> Material::Clone() const
{
    auto copy = std::make_unique<Material>(m_shader);
    copy->SetName(name() + " (Instance)");
    copy->m_colors = m_colors;
    copy->m_floats = m_floats;
    // The slots hold references, so the copy shares the textures themselves; its offsets, scales
    // and choice of texture can then change without touching the source.
    copy->m_textures = m_textures;
    return copy;
}

// The search is case-sensitive and matches anywhere in the name. "Unlit/Color" is unlit but solid,
// while a name containing "UI" is both unlit and transparent.
bool Material::unlit() const
{
    return Contains(m_shader, "Unlit") || Contains(m_shader, "Sprites") || Contains(m_shader, "UI");
}
bool Material::transparent() const
{
    return Contains(m_shader, "Transparent") || Contains(m_shader, "Sprites") || Contains(m_shader, "UI");
}

Color Material::GetColor(const std::string& property) const
{
    const auto it = m_colors.find(property);
    return it == m_colors.end() ? Color::white() : it->second;
}

Texture2D* Material::GetTexture(const std::string& property) const
{
    // Null comes back both for a property without a slot and for a slot in which only the offset
    // or scale was set.
    const auto it = m_textures.find(property);
    return it == m_textures.end() ? nullptr : it->second.texture.get();
}

void Material::SetTexture(const std::string& property, Texture2D* t)
{
    // Indexing creates a missing slot with offset (0, 0) and scale (1, 1), and replaces only the
    // texture in an existing one. Texture, offset and scale can therefore be set in any order.
    m_textures[property].texture = Ref<Texture2D>(t);
}

Vector2 Material::GetTextureOffset(const std::string& property) const
{
    const auto it = m_textures.find(property);
    return it == m_textures.end() ? Vector2(0) : it->second.offset;
}

void Material::SetTextureOffset(const std::string& property, Vector2 offset) { m_textures[property].offset = offset; }

Vector2 Material::GetTextureScale(const std::string& property) const
{
    const auto it = m_textures.find(property);
    return it == m_textures.end() ? Vector2(1) : it->second.scale;
}

void Material::SetTextureScale(const std::string& property, Vector2 scale) { m_textures[property].scale = scale; }

float Material::GetFloat(const std::string& property, float defaultValue) const
{
    const auto it = m_floats.find(property);
    return it == m_floats.end() ? defaultValue : it->second;
}

bool Material::HasProperty(const std::string& property) const
{
    // Counts map entries, so a slot created just by setting an offset or scale is enough to make
    // this true.
    return m_colors.count(property) || m_floats.count(property) || m_textures.count(property);
}

std::unique_ptr<Material> Material::FromJson(const json& data, const std::string& fileName,
                                             const TextureResolver& resolveTexture)
{
    auto material = std::make_unique<Material>();
    {
        // The object's name is the file name without its folders and without everything from the
        // first dot: "Mats/Brick.mat.json" gives "Brick".
        std::string name = fileName;
        if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos)
            name = name.substr(slash + 1);
        if (const auto dot = name.find('.'); dot != std::string::npos)
            name.resize(dot);
        material->SetName(name);
    }
    auto bad = [&](const std::string& path, const char* expected) {
        Log::Error(fmt::format("{}: {}: expected {}; value skipped", fileName, path, expected));
    };
    // Even a root of the wrong kind returns the material, with the default shader and no
    // properties, so callers get an object in every case.
    if (!data.is_object()) {
        bad("/", "an object");
        return material;
    }
    auto applyTexture = [&](const std::string& property, const json& value, const std::string& path) {
        if (!value.is_string()) {
            bad(path, "a texture path");
            return;
        }
        // Without a resolver each path counts as not found: it is logged and the property stays
        // unset.
        Texture2D* t = resolveTexture ? resolveTexture(value.get<std::string>()) : nullptr;
        if (!t)
            Log::Error(fmt::format("{}: {}: no texture \"{}\"", fileName, path, value.get<std::string>()));
        else
            material->SetTexture(property, t);
    };
    // nlohmann::json iterates an object in sorted key order, not file order. "color" therefore
    // comes before "colors", and "texture" before "textures", so a "_Color" or "_MainTex" entry in
    // the plural member overrides the short form wherever it stands in the file.
    for (const auto& [key, value] : data.items()) {
        const std::string path = "/" + key;
        if (key == "shader") {
            if (value.is_string())
                material->SetShaderName(value.get<std::string>());
            else
                bad(path, "a shader name");
        } else if (key == "color") {
            if (auto c = ReadColor(value))
                material->SetColor(*c);
            else
                bad(path, "a colour [r, g, b, a]");
        } else if (key == "texture") {
            applyTexture("_MainTex", value, path);
        } else if (key == "textureOffset" || key == "textureScale") {
            if (auto v = ReadVector2(value))
                key == "textureOffset" ? material->SetMainTextureOffset(*v) : material->SetMainTextureScale(*v);
            else
                bad(path, "a vector [x, y]");
        } else if (key == "textures") {
            if (!value.is_object()) {
                bad(path, "an object of texture properties");
                continue;
            }
            for (const auto& [property, slot] : value.items()) {
                const std::string slotPath = path + "/" + property;
                if (!slot.is_object()) {
                    bad(slotPath, "an object");
                    continue;
                }
                // Each field of a slot is applied on its own, so a missing texture doesn't discard
                // a valid offset or scale beside it.
                for (const auto& [field, v] : slot.items()) {
                    if (field == "texture")
                        applyTexture(property, v, slotPath + "/texture");
                    else if (field == "offset" || field == "scale") {
                        if (auto vec = ReadVector2(v))
                            field == "offset" ? material->SetTextureOffset(property, *vec)
                                              : material->SetTextureScale(property, *vec);
                        else
                            bad(slotPath + "/" + field, "a vector [x, y]");
                    } else {
                        Log::Error(fmt::format("{}: {}/{}: unknown field; skipped", fileName, slotPath, field));
                    }
                }
            }
        } else if (key == "colors") {
            if (!value.is_object()) {
                bad(path, "an object of colour properties");
                continue;
            }
            for (const auto& [property, v] : value.items()) {
                if (auto c = ReadColor(v))
                    material->SetColor(property, *c);
                else
                    bad(path + "/" + property, "a colour [r, g, b, a]");
            }
        } else if (key == "floats") {
            if (!value.is_object()) {
                bad(path, "an object of number properties");
                continue;
            }
            for (const auto& [property, v] : value.items()) {
                // JSON text cannot express infinity or NaN, but a json value built in code can
                // hold them, so being a number is not enough.
                if (v.is_number() && std::isfinite(v.get<double>()))
                    material->SetFloat(property, v.get<float>());
                else
                    bad(path + "/" + property, "a number");
            }
        } else {
            Log::Error(fmt::format("{}: {}: unknown field; skipped", fileName, path));
        }
    }
    return material;
}

// Registers the class without any fields; the contents of a material file are applied by FromJson
// instead.
void Material::RegisterType(TypeRegistry& registry) { registry.Class<Material, Object>("Engine.Material"); }

} // namespace Engine
