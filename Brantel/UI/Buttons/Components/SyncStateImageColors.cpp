/*
 * Gives one colour, chosen by the button's state, to the pictures in Images. Awake remembers the
 * normal colour; StateChanged has StateColor pick among the four and writes the result.
 */
#include "Brantel/UI/Buttons/Components/SyncStateImageColors.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::UI::Buttons::Components {

void SyncStateImageColors::Awake()
{
    // Read before the base's Awake, so a state change raised there would already find the right
    // normal colour. An empty list or unset first entry leaves white.
    if (!Images.empty() && Images.front())
        m_normalColor = Images.front()->color();
    SyncState::Awake();
}

void SyncStateImageColors::StateChanged()
{
    const Engine::Color color = StateColor(m_normalColor, HighlightedColor, PressedColor, DisabledColor);
    for (const auto& image : Images)
        if (image)
            image->SetColor(color);
}

void SyncStateImageColors::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<SyncStateImageColors, AbstractClasses::SyncState>("Brantel.UI.Buttons.Components.SyncStateImageColors")
        .Field("DisabledColor", &SyncStateImageColors::DisabledColor)
        .Field("HighlightedColor", &SyncStateImageColors::HighlightedColor)
        .Field("PressedColor", &SyncStateImageColors::PressedColor)
        .Field("Images", &SyncStateImageColors::Images);
}

} // namespace Brantel::UI::Buttons::Components
