/*
 * Enters GameItemExtension in the type registry under its full dotted name, with
 * Engine::ScriptableObject as its base and no fields described.
 */
#include "Brantel/GameStructure/GameItems/ObjectModel/GameItemExtension.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GameItems::ObjectModel {

void GameItemExtension::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GameItemExtension, Engine::ScriptableObject>(
        "Brantel.GameStructure.GameItems.ObjectModel.GameItemExtension");
}

} // namespace Brantel::GameStructure::GameItems::ObjectModel
