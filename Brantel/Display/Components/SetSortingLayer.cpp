/*
 * Copies a sorting layer name and an order from the component's fields to the Renderer on the same
 * object. The copy is made in Start, so a later change to the fields does not reach the renderer.
 */
#include "Brantel/Display/Components/SetSortingLayer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Components {

void SetSortingLayer::Start()
{
    auto* renderer = GetComponent<Engine::Renderer>();
    // An object without a renderer is left as it is.
    if (!renderer)
        return;
    renderer->SetSortingLayerName(SortingLayerName);
    renderer->SetSortingOrder(SortingOrder);
}

void SetSortingLayer::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<SetSortingLayer, Engine::MonoBehaviour>("Brantel.Display.Components.SetSortingLayer")
        .Field("SortingLayerName", &SetSortingLayer::SortingLayerName)
        .Field("SortingOrder", &SetSortingLayer::SortingOrder);
}

} // namespace Brantel::Display::Components
