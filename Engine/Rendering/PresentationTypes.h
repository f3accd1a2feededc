#pragma once
// Registration of the rendering, contact and input classes, and the resources folder's
// picture, material and model file kinds.

namespace Engine {

class TypeRegistry;

/// Registers every class of the rendering and contact subsystems (bases first).
void RegisterPresentationTypes(TypeRegistry& registry);

/// Adds the file kinds of the current runtime's resources folder (after Resources::Install):
///   ".png"            Sprite over the whole picture, pivot in the centre, 100 pixels per unit
///                     (its Texture2D is sprite->texture())
///   ".material.json"  Material (textures named by resource path of a ".png")
///   ".gltf", ".glb"   Mesh (the file's first mesh)
void AddPresentationLoaders();

} // namespace Engine
