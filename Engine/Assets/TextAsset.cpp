/*
 * Registers the text asset class, with Object as its base, in the registry.
 */
#include "Engine/Assets/TextAsset.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Engine {

void TextAsset::RegisterType(TypeRegistry& registry) { registry.Class<TextAsset, Object>("Engine.TextAsset"); }

} // namespace Engine
