/*
 * Registers the distance weight component and its Weights list with the type registry, under its
 * full dotted name and with MonoBehaviour as its base.
 */
#include "Brantel/GameStructure/GameItems/Components/DistanceWeight.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GameItems::Components {

void DistanceWeight::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<DistanceWeight, Engine::MonoBehaviour>("Brantel.GameStructure.GameItems.Components.DistanceWeight")
        .Field("Weights", &DistanceWeight::Weights);
}

} // namespace Brantel::GameStructure::GameItems::Components
