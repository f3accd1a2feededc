/*
 * Colours an image, a sprite renderer or a text from a counter's normalised amount. The three
 * classes work alike and differ only in the component they colour: each looks the amount up in its
 * own Gradient and sets the result.
 */
#include "Brantel/GameStructure/GameItems/Components/SetColorFromCounter.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::GameItems::Components {

void SetImageColorFromCounter::AssignAmount(Engine::Image& image, float normalisedAmount)
{
    // The amount goes to the gradient as it comes, with no clamping here; 0.25 is looked up as
    // 0.25.
    image.SetColor(Gradient.Evaluate(normalisedAmount));
}

void SetImageColorFromCounter::RegisterType(Engine::TypeRegistry& registry)
{
    // Only Gradient is added here; the counter name, item kind and context are registered by the
    // base types.
    registry
        .Class<SetImageColorFromCounter, GameItemContextBaseSelectableTypeRunnableCounter>(
            "Brantel.GameStructure.GameItems.Components.SetImageColorFromCounter")
        .Field("Gradient", &SetImageColorFromCounter::Gradient);
}

void SetSpriteRendererColorFromCounter::AssignAmount(Engine::SpriteRenderer& renderer, float normalisedAmount)
{
    // The looked-up colour replaces the renderer's current one and is not blended with it.
    renderer.SetColor(Gradient.Evaluate(normalisedAmount));
}

void SetSpriteRendererColorFromCounter::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<SetSpriteRendererColorFromCounter, GameItemContextBaseSelectableTypeRunnableCounter>(
            "Brantel.GameStructure.GameItems.Components.SetSpriteRendererColorFromCounter")
        .Field("Gradient", &SetSpriteRendererColorFromCounter::Gradient);
}

void SetTextColorFromCounter::AssignAmount(Engine::Text& text, float normalisedAmount)
{
    text.SetColor(Gradient.Evaluate(normalisedAmount));
}

void SetTextColorFromCounter::RegisterType(Engine::TypeRegistry& registry)
{
    // The text variant has its own registered name and its own Gradient field, so its data is
    // separate from the other two.
    registry
        .Class<SetTextColorFromCounter, GameItemContextBaseSelectableTypeRunnableCounter>(
            "Brantel.GameStructure.GameItems.Components.SetTextColorFromCounter")
        .Field("Gradient", &SetTextColorFromCounter::Gradient);
}

} // namespace Brantel::GameStructure::GameItems::Components
