#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the asset classes and the resources folder's template, asset and text file kinds.
void RegisterAssetTypes(TypeRegistry& registry);

} // namespace Engine
