/*
 * Arranges the active children of an object in equal cells. SetLayout collects the children, has
 * CountCells choose the columns and rows, aligns the resulting block within the padding and then
 * writes each child's anchors, size and position. GridSize uses the same counting without moving
 * anything. The settings are plain public fields, so changes are found by comparing a snapshot:
 * RecordSettings stores one and SettingsChanged compares it with the present values.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void RectOffset::DescribeFields(RecordFields<RectOffset>& f)
{
    f.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

namespace {
// Hidden children and those without a RectTransform take no cell, so the later ones move up. The
// order of children() decides the order of cells.
std::vector<RectTransform*> LayoutChildren(const GameObject* go)
{
    std::vector<RectTransform*> out;
    for (const auto& child : go->children())
        if (child->activeSelf())
            if (auto* rt = RectTransform::Of(child->transform()))
                out.push_back(rt);
    return out;
}
} // namespace

GridLayoutGroup::Settings GridLayoutGroup::Current() const
{
    // Filled by position, so the order here must match the members of Settings; a new setting has
    // to be added in both places to be noticed.
    return {padding, cellSize, spacing, startCorner, startAxis, childAlignment, constraint, constraintCount};
}

// Without a snapshot the answer is true, so a group that was never recorded counts as changed.
bool GridLayoutGroup::SettingsChanged() const { return !m_placedWith || !(*m_placedWith == Current()); }
void GridLayoutGroup::RecordSettings() { m_placedWith = Current(); }

void GridLayoutGroup::CountCells(int32_t n, int32_t& columns, int32_t& rows) const
{
    // A count of 0 or less is treated as 1, which also keeps the divisions below from dividing by
    // zero.
    const int32_t fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        // Division rounding up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. With no
        // children the result would be 0, so it is raised to 1.
        rows = std::max(1, (n + columns - 1) / columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = std::max(1, (n + rows - 1) / rows);
    } else {
        const auto* rt = RectTransform::Of(transform());
        const float width = rt ? rt->rect().width : 0;
        // One spacing is added because the last cell has none after it: in a width of 320, cells
        // of 100 with spacing 10 give 330 / 110 = 3 columns, where 320 / 110 would give only 2.
        const float usable = width - static_cast<float>(padding.left + padding.right) + spacing.x;
        const float per = cellSize.x + spacing.x;
        // The 0.001 keeps a quotient such as 2.9999 from losing a column to rounding. At least one
        // column remains however narrow the rectangle, and a step of 0 or less skips the division.
        columns = per > 0 ? std::max(1, static_cast<int32_t>(std::floor(usable / per + 0.001f))) : 1;
        // Filling column by column, the height decides the rows and the columns follow from the
        // child count, replacing the number found from the width.
        if (startAxis == Axis::Vertical) {
            const float height = rt ? rt->rect().height : 0;
            const float usableY = height - static_cast<float>(padding.top + padding.bottom) + spacing.y;
            const float perY = cellSize.y + spacing.y;
            rows = perY > 0 ? std::max(1, static_cast<int32_t>(std::floor(usableY / perY + 0.001f))) : 1;
            columns = std::max(1, (n + rows - 1) / rows);
            return;
        }
        rows = std::max(1, (n + columns - 1) / columns);
    }
}

// Gives the counts of the grid, not of the occupied cells: with five fixed columns and two
// children it still returns 5 columns.
Vector2 GridLayoutGroup::GridSize() const
{
    int32_t columns = 1, rows = 1;
    CountCells(static_cast<int32_t>(LayoutChildren(gameObject()).size()), columns, rows);
    return {static_cast<float>(columns), static_cast<float>(rows)};
}

void GridLayoutGroup::SetLayout()
{
    auto* self = RectTransform::Of(transform());
    if (!self)
        return;
    const std::vector<RectTransform*> children = LayoutChildren(gameObject());
    const auto n = static_cast<int32_t>(children.size());
    if (n == 0)
        return;
    int32_t columns = 1, rows = 1;
    CountCells(n, columns, rows);
    // The block only spans the cells actually used along the start axis.
    const int32_t usedColumns = startAxis == Axis::Horizontal ? std::min(columns, n) : columns;
    const int32_t usedRows = startAxis == Axis::Vertical ? std::min(rows, n) : rows;
    // One gap fewer than cells: three cells of 100 with spacing 10 span 320.
    const Vector2 block(static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y);
    const Rect r = self->rect();
    const Vector2 area(r.width - static_cast<float>(padding.left + padding.right),
                       r.height - static_cast<float>(padding.top + padding.bottom));
    // Reads the anchor as a cell of a 3 by 3 table numbered row by row, so value 5 means column 2,
    // row 1. TextAnchor must keep that numbering.
    const int32_t alignColumn = static_cast<int32_t>(childAlignment) % 3;
    const int32_t alignRow = static_cast<int32_t>(childAlignment) / 3;
    // Shifts by none, half or all of the spare room: 80 spare gives 0, 40 or 80. A block larger
    // than the area makes this negative, and it sticks out past the padding.
    const float offsetX =
        static_cast<float>(padding.left) + (area.x - block.x) * 0.5f * static_cast<float>(alignColumn);
    const float offsetY = static_cast<float>(padding.top) + (area.y - block.y) * 0.5f * static_cast<float>(alignRow);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int32_t i = 0; i < n; ++i) {
        // With 3 columns, child 4 goes to column 1, row 1 when filling by rows; with 3 rows,
        // filling by columns, it has the same place, found by swapping division and remainder.
        int32_t col = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int32_t row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrored within the used cells, so the first child sits at the block's own right or
        // bottom edge and the block stays where the alignment put it.
        if (fromRight)
            col = usedColumns - 1 - col;
        if (fromBottom)
            row = usedRows - 1 - row;
        RectTransform* child = children[static_cast<size_t>(i)];
        const Vector2 pivot = child->pivot();
        // With both anchors on the parent's upper left corner, the size delta is the child's whole
        // size and its position is measured from that corner.
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta(cellSize);
        const float x = offsetX + static_cast<float>(col) * (cellSize.x + spacing.x) + pivot.x * cellSize.x;
        // Measured downwards from the top, hence 1 - pivot.y, and negated when set because y
        // points up. In the first row, a cell 100 high with a pivot of 0.5 and no offset gives 50,
        // set as -50.
        const float y = offsetY + static_cast<float>(row) * (cellSize.y + spacing.y) + (1 - pivot.y) * cellSize.y;
        child->SetAnchoredPosition({x, -y});
    }
}

void GridLayoutGroup::RegisterType(TypeRegistry& registry)
{
    registry.Enum<Corner>("Engine.UI.GridLayoutGroup.Corner", {{"UpperLeft", Corner::UpperLeft},
                                                               {"UpperRight", Corner::UpperRight},
                                                               {"LowerLeft", Corner::LowerLeft},
                                                               {"LowerRight", Corner::LowerRight}});
    registry.Enum<Axis>("Engine.UI.GridLayoutGroup.Axis",
                        {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    registry.Enum<Constraint>("Engine.UI.GridLayoutGroup.Constraint",
                              {{"Flexible", Constraint::Flexible},
                               {"FixedColumnCount", Constraint::FixedColumnCount},
                               {"FixedRowCount", Constraint::FixedRowCount}});
    // The base class is registered here too, ahead of the grid that names it as its parent.
    registry.Class<LayoutGroup, Behaviour>("Engine.UI.LayoutGroup");
    registry.Class<GridLayoutGroup, LayoutGroup>("Engine.UI.GridLayoutGroup")
        .Field("padding", &GridLayoutGroup::padding)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("childAlignment", &GridLayoutGroup::childAlignment)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

} // namespace Engine
