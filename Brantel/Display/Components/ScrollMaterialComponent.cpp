/*
 * Adds rate times frame time to an offset each LateUpdate and writes it to one material of the
 * renderer found in Awake.
 */
#include "Brantel/Display/Components/ScrollMaterialComponent.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Components {

void ScrollMaterialComponent::Awake() { m_renderer = GetComponent<Engine::Renderer>(); }

void ScrollMaterialComponent::LateUpdate()
{
    // Advanced before the checks below, so scrolling goes on unseen while the renderer is disabled
    // and resumes at the position it would have reached. At rate (1, 0), a frame of 0.02 seconds
    // adds 0.02 to x.
    m_offset += AnimationRate * Engine::Time::deltaTime();
    Engine::Renderer* renderer = m_renderer.get();
    if (!renderer || !renderer->enabled())
        return;
    // Fetched anew each frame, so a change to the renderer's materials is followed.
    const std::vector<Engine::Material*> materials = renderer->materials();
    // A slot the renderer does not have is skipped rather than read out of range.
    if (MaterialIndex < 0 || static_cast<size_t>(MaterialIndex) >= materials.size() || !materials[MaterialIndex])
        return;
    materials[MaterialIndex]->SetTextureOffset(TextureName, m_offset);
}

void ScrollMaterialComponent::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ScrollMaterialComponent, Engine::MonoBehaviour>("Brantel.Display.Components.ScrollMaterialComponent")
        .Field("MaterialIndex", &ScrollMaterialComponent::MaterialIndex)
        .Field("AnimationRate", &ScrollMaterialComponent::AnimationRate)
        .Field("TextureName", &ScrollMaterialComponent::TextureName);
}

} // namespace Brantel::Display::Components
