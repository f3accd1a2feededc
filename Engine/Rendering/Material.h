#pragma once
// How a surface is drawn: a built-in shader by name, a main colour, and textures with their
// offset and scale by property name ("_MainTex" is the main texture). Shaders whose name
// contains "Unlit", "Sprites" or "UI" are drawn without light; "Transparent", "Sprites" and
// "UI" ones after the solid ones, blended.

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Rendering/Texture2D.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {

class TypeRegistry;

class Material : public Object {
public:
    /// Registers the class and its file fields.
    static void RegisterType(TypeRegistry& registry);
    explicit Material(std::string shaderName = "Standard");

    /// A copy with every property, named "<name> (Instance)".
    std::unique_ptr<Material> Clone() const;

    /// Finds a texture by resource path while a material file is read.
    using TextureResolver = std::function<Texture2D*(const std::string& path)>;
    /// Reads a material file's JSON:
    ///   {"shader": "Standard", "color": [r, g, b, a] or {"r":..,"g":..,"b":..,"a":..},
    ///    "texture": "path", "textureOffset": [x, y], "textureScale": [x, y],
    ///    "textures": {"_DetailTex": {"texture": "path", "offset": [x, y], "scale": [x, y]}},
    ///    "colors": {"_EmissionColor": [r, g, b, a]}, "floats": {"_Metallic": 1, "_Glossiness": 0.9}}
    /// Every member is optional. A wrong value is logged with `fileName` and its JSON path and
    /// skipped; the rest still applies. Never returns none.
    static std::unique_ptr<Material> FromJson(const nlohmann::json& data, const std::string& fileName,
                                              const TextureResolver& resolveTexture = nullptr);

    const std::string& shaderName() const { return m_shader; }
    void SetShaderName(std::string shader) { m_shader = std::move(shader); }
    /// Drawn without light.
    bool unlit() const;
    /// Drawn after solid surfaces, blended by alpha.
    bool transparent() const;

    /// The main colour ("_Color"), white by default.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color c) { m_colors[property] = c; }

    Texture2D* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture2D* t) { SetTexture("_MainTex", t); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }

    Texture2D* GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, Texture2D* t);
    /// (0, 0) for a property never set.
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vector2 offset);
    /// (1, 1) for a property never set.
    Vector2 GetTextureScale(const std::string& property) const;
    void SetTextureScale(const std::string& property, Vector2 scale);
    /// A number property ("_Metallic" 0..1: how much the surface mirrors its surroundings,
    /// "_Glossiness" 0..1: how small and bright its highlight is); `defaultValue` when unset.
    float GetFloat(const std::string& property, float defaultValue = 0) const;
    void SetFloat(const std::string& property, float value) { m_floats[property] = value; }
    /// True when the colour, number or texture property has been given a value.
    bool HasProperty(const std::string& property) const;

private:
    struct TextureSlot {
        Ref<Texture2D> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    std::string m_shader;
    std::map<std::string, Color> m_colors;
    std::map<std::string, float> m_floats;
    std::map<std::string, TextureSlot> m_textures;
};

} // namespace Engine
