/*
 * Passes the counter's normalised position straight to the picture as its fill amount, with no
 * scaling or limit of its own.
 */
#include "Brantel/GameStructure/GameItems/Components/SetImageFillFromCounter.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GameItems::Components {

void SetImageFillFromCounter::AssignAmount(Engine::Image& image, float normalisedAmount)
{
    image.SetFillAmount(normalisedAmount);
}

void SetImageFillFromCounter::RegisterType(Engine::TypeRegistry& registry)
{
    // The template base in between is not named to the registry.
    registry.Class<SetImageFillFromCounter, GameItemContextBaseSelectableTypeRunnableCounter>(
        "Brantel.GameStructure.GameItems.Components.SetImageFillFromCounter");
}

} // namespace Brantel::GameStructure::GameItems::Components
