/*
 * Works in two passes over the same list: the first finds the smallest best-fit size, the second
 * applies it to each text, multiplied by its canvas's scale. Unset entries are skipped in both.
 */
#include "Brantel/UI/Other/Components/MatchTextSizes.h"

#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <limits>

namespace Brantel::UI::Other::Components {

int32_t MatchTextSizes::BestFitSize(const Engine::Text& text, int32_t minSize, int32_t maxSize)
{
    // Searching downwards makes the first fit the largest. minSize itself is returned untested, so
    // a text may still overflow at that size.
    for (int32_t size = maxSize; size > minSize; --size)
        if (text.FitsAt(size))
            return size;
    return minSize;
}

void MatchTextSizes::RunMethod()
{
    int32_t smallest = std::numeric_limits<int32_t>::max();
    for (const auto& text : TextComponents)
        if (text)
            smallest = std::min(smallest, BestFitSize(*text, MinSize, MaxSize));
    // Still at the starting value means the list held no usable text.
    if (smallest == std::numeric_limits<int32_t>::max())
        return;
    for (const auto& text : TextComponents) {
        if (!text)
            continue;
        // A canvas scaled below 1 would give size 0, which a text refuses; it counts as 1.
        const Engine::Canvas* canvas = text->canvas();
        // The scale factor is cut to a whole number: 2.5 counts as 2, so a common size of 18
        // becomes 36.
        const auto scale = std::max(1, canvas ? static_cast<int32_t>(canvas->scaleFactor()) : 1);
        text->SetFontSize(smallest * scale);
    }
}

void MatchTextSizes::RegisterType(Engine::TypeRegistry& registry)
{
    registry
        .Class<MatchTextSizes, GameObjects::Components::AbstractClasses::RunOnState>(
            "Brantel.UI.Other.Components.MatchTextSizes")
        .Field("TextComponents", &MatchTextSizes::TextComponents)
        .Field("MinSize", &MatchTextSizes::MinSize)
        .Field("MaxSize", &MatchTextSizes::MaxSize);
}

} // namespace Brantel::UI::Other::Components
