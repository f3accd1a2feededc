/*
 * Awake saves the designer's placement, and Update compares the screen's shape with the placement
 * in use and hands Apply the other one when they differ. The saving must come first, since Apply
 * overwrites the very values it reads.
 */
#include "App/OrientationLayout.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace {

// A square screen counts as wide.
bool TallScreen() { return Engine::Screen::height() > Engine::Screen::width(); }

} // namespace

void OrientationLayout::Awake()
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect)
        return;
    m_landscape = {rect->anchorMin(), rect->anchorMax(), rect->pivot(), rect->sizeDelta(), rect->anchoredPosition()};
    // Without a grid the count stays 0, which Apply takes as leave alone.
    if (const auto* grid = GetComponent<Engine::GridLayoutGroup>())
        m_landscape.constraintCount = grid->constraintCount;
    // Places the element at once in a tall window; in a wide one m_portrait is already false and
    // nothing changes.
    Update();
}

void OrientationLayout::Update()
{
    // Work is done only when the shape flips: going from 800x600 to 1000x600 leaves the element
    // untouched.
    if (TallScreen() == m_portrait)
        return;
    m_portrait = TallScreen();
    Apply(m_portrait ? Placement{portraitAnchorMin, portraitAnchorMax, portraitPivot, portraitSizeDelta,
                                 portraitAnchoredPosition, portraitConstraintCount}
                     : m_landscape);
}

void OrientationLayout::Apply(const Placement& p)
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect)
        return;
    rect->SetAnchorMin(p.anchorMin);
    rect->SetAnchorMax(p.anchorMax);
    rect->SetPivot(p.pivot);
    rect->SetSizeDelta(p.sizeDelta);
    rect->SetAnchoredPosition(p.anchoredPosition);
    // A portrait count of 0 keeps the grid's present count.
    if (auto* grid = GetComponent<Engine::GridLayoutGroup>(); grid && p.constraintCount > 0)
        grid->constraintCount = p.constraintCount;
}

void OrientationLayout::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<OrientationLayout, Engine::MonoBehaviour>("OrientationLayout")
        .Field("portraitAnchorMin", &OrientationLayout::portraitAnchorMin)
        .Field("portraitAnchorMax", &OrientationLayout::portraitAnchorMax)
        .Field("portraitPivot", &OrientationLayout::portraitPivot)
        .Field("portraitSizeDelta", &OrientationLayout::portraitSizeDelta)
        .Field("portraitAnchoredPosition", &OrientationLayout::portraitAnchoredPosition)
        .Field("portraitConstraintCount", &OrientationLayout::portraitConstraintCount);
}
