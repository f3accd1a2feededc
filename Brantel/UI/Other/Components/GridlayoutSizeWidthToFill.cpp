/*
 * Computes the cell width from the rectangle's width at Start, giving each column an equal
 * whole-unit share of what the gaps leave; later changes of width or column count are not
 * followed.
 */
#include "Brantel/UI/Other/Components/GridlayoutSizeWidthToFill.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Brantel::UI::Other::Components {

void GridlayoutSizeWidthToFill::Start()
{
    auto* grid = GetComponent<Engine::GridLayoutGroup>();
    auto* rect = Engine::RectTransform::Of(transform());
    // The column count is the divisor below, so zero must not get past this check.
    if (!grid || !rect || grid->constraintCount <= 0) {
        Engine::Log::Warning("GridlayoutSizeWidthToFill: no grid layout with a column count on " + gameObject()->name(),
                             this);
        return;
    }
    // Spacing on both outer edges as well as between the columns.
    const float width = rect->rect().width;
    const int32_t count = grid->constraintCount;
    // Width 320, spacing 10, three columns: 320 - 4 * 10 = 280, and 280 / 3 gives cells of 93.
    const auto fill = static_cast<int32_t>(width - grid->spacing.x * static_cast<float>(count + 1));
    grid->cellSize.x = static_cast<float>(fill / count);
}

void GridlayoutSizeWidthToFill::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<GridlayoutSizeWidthToFill, Engine::MonoBehaviour>(
        "Brantel.UI.Other.Components.GridlayoutSizeWidthToFill");
}

} // namespace Brantel::UI::Other::Components
