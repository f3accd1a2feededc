/*
 * Registers the generic item type with GameItem as its parent and adds no fields, since the class
 * declares no data of its own.
 */
#include "Brantel/GameStructure/GenericGameItems/ObjectModel/GenericGameItem.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GenericGameItems::ObjectModel {

void GenericGameItem::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GenericGameItem, GameItems::ObjectModel::GameItem>(
        "Brantel.GameStructure.GenericGameItems.ObjectModel.GenericGameItem");
}

} // namespace Brantel::GameStructure::GenericGameItems::ObjectModel
