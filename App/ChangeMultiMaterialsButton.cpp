/*
 * Advances through a list of materials by one per button press and puts the new one on the chosen
 * renderer.
 */
#include "App/ChangeMultiMaterialsButton.h"

#include "App/MaterialCycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <string>

void ChangeMultiMaterialsButton::buttonPressed()
{
    if (materials.empty())
        return;
    index = NextMaterialIndex(index, static_cast<int32_t>(materials.size()));
    Engine::Log::Message(std::to_string(index));
    // index counts from 1 and the vector from 0, so index 3 picks materials[2]. Without a renderer
    // the position has still moved on.
    if (Rend)
        Rend->SetSharedMaterial(materials[static_cast<size_t>(index - 1)].get());
}

void ChangeMultiMaterialsButton::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ChangeMultiMaterialsButton, Engine::MonoBehaviour>("ChangeMultiMaterialsButton")
        .Field("materials", &ChangeMultiMaterialsButton::materials)
        .Field("Rend", &ChangeMultiMaterialsButton::Rend)
        .Field("index", &ChangeMultiMaterialsButton::index)
        .Method("buttonPressed", &ChangeMultiMaterialsButton::buttonPressed);
}
