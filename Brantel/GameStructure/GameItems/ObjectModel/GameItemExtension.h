#pragma once
// Typed data a game attaches to its items: games derive their own extension assets from this
// empty base and place one per item next to the item's other resources.

#include "Engine/Assets/ScriptableObject.h"

namespace Brantel::GameStructure::GameItems::ObjectModel {

class GameItemExtension : public Engine::ScriptableObject {
public:
    /// Registers the base so derived extension types can name it.
    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::GameItems::ObjectModel
