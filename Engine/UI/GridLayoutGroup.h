#pragma once
// Places the active children of its object in a grid of equal cells: from a start corner, row
// by row (or column by column), with padding and spacing, as many columns as fit the width
// unless the column or row count is fixed; the block of cells is aligned in the padded area.

#include "Engine/Reflection/FieldInfo.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"

#include <optional>

namespace Engine {

class TypeRegistry;

struct RectOffset {
    int32_t left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectOffset&) const = default;
    static void DescribeFields(RecordFields<RectOffset>& f);
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    RectOffset padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    /// Columns (or rows) for the fixed constraints; at least 1.
    int32_t constraintCount = 2;

    /// Columns and rows the current children take.
    Vector2 GridSize() const;
    void SetLayout() override;

    static void RegisterType(TypeRegistry& registry);

protected:
    bool SettingsChanged() const override;
    void RecordSettings() override;

private:
    struct Settings {
        RectOffset padding;
        Vector2 cellSize;
        Vector2 spacing;
        Corner startCorner;
        Axis startAxis;
        TextAnchor childAlignment;
        Constraint constraint;
        int32_t constraintCount;
        bool operator==(const Settings&) const = default;
    };
    Settings Current() const;
    void CountCells(int32_t children, int32_t& columns, int32_t& rows) const;

    std::optional<Settings> m_placedWith;
};

} // namespace Engine
