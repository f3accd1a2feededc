#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the rendering classes (bases first) and their file kinds, which read headless too:
///   ".png"            Sprite over the whole picture, pivot in the centre, 100 pixels per unit
///                     (its Texture2D is sprite->texture())
///   ".material.json"  Material (textures named by resource path of a ".png")
///   ".gltf", ".glb"   Mesh (the file's first mesh)
void RegisterRenderingTypes(TypeRegistry& registry);

} // namespace Engine
