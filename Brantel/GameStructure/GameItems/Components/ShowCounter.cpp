/*
 * Adds nothing to the behaviour inherited from ShowGameItemCounter; the code here just registers
 * the class under its name with that parent.
 */
#include "Brantel/GameStructure/GameItems/Components/ShowCounter.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GameItems::Components {

void ShowCounter::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ShowCounter, AbstractClasses::ShowGameItemCounter>(
        "Brantel.GameStructure.GameItems.Components.ShowCounter");
}

} // namespace Brantel::GameStructure::GameItems::Components
