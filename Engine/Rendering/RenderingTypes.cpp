/*
 * Registers the rendering classes and the loaders that turn picture, material and glTF files into
 * engine objects. A loader builds its object under a unique_ptr, then passes it through Adopt,
 * which gives ownership to the current runtime and returns a plain pointer. A null result means
 * that nothing was loaded. Materials reach their textures through the sprite loader, by way of
 * Resources.
 */
#include "Engine/Rendering/RenderingTypes.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Engine {

namespace {

// Null when there is no object or no current runtime; in the latter case the object is destroyed
// on return, as nobody else owns it.
Object* Adopt(std::unique_ptr<Object> object)
{
    Runtime* rt = Runtime::Current();
    return object && rt ? rt->AdoptObject(std::move(object)) : nullptr;
}

} // namespace

void RegisterRenderingTypes(TypeRegistry& registry)
{
    Texture2D::RegisterType(registry);
    Sprite::RegisterType(registry);
    Material::RegisterType(registry);
    Mesh::RegisterType(registry);
    Camera::RegisterType(registry);
    Light::RegisterType(registry);
    Renderer::RegisterType(registry);
    MeshRenderer::RegisterType(registry);
    SpriteRenderer::RegisterType(registry);
    MeshFilter::RegisterType(registry);

    registry.AddLoader(
        {".png", &typeid(Sprite), [](const std::string& file, const std::string& resourcePath) -> Object* {
             auto texture = Texture2D::LoadPng(file);
             if (!texture)
                 return nullptr;
             // The texture is adopted before the sprite is made, because the sprite only refers to
             // it and does not own it.
             auto* owned = static_cast<Texture2D*>(Adopt(std::move(texture)));
             auto sprite = Sprite::Create(owned);
             // Settings come after Create, since SetBorder limits the border by the rectangle that
             // Create has set.
             sprite->ApplyImportSettings(file + ".meta", resourcePath);
             return Adopt(std::move(sprite));
         }});
    registry.AddLoader(
        {".material.json", &typeid(Material), [](const std::string& file, const std::string& resourcePath) -> Object* {
             std::string text; // an unreadable file is reported below as not valid JSON
             ReadWholeFile(file, text);
             nlohmann::json data;
             try {
                 data = nlohmann::json::parse(text);
             } catch (const nlohmann::json::parse_error& e) {
                 Log::Error(fmt::format("{}: not valid JSON: {}", resourcePath, e.what()));
                 return nullptr;
             }
             // A ".png" is registered as a Sprite, so the texture is taken from the loaded sprite;
             // a picture that fails to load gives null.
             const auto resolve = [](const std::string& path) -> Texture2D* {
                 Sprite* sprite = Resources::Load<Sprite>(path);
                 return sprite ? sprite->texture() : nullptr;
             };
             return Adopt(Material::FromJson(data, resourcePath, resolve));
         }});
    for (const char* extension : {".gltf", ".glb"})
        registry.AddLoader({extension, &typeid(Mesh), [](const std::string& file, const std::string&) -> Object* {
                                auto meshes = Mesh::LoadGltf(file);
                                // Only the first mesh is moved out and adopted; the others are
                                // freed with the vector.
                                return meshes.empty() ? nullptr : Adopt(std::move(meshes.front()));
                            }});
}

} // namespace Engine
