/*
 * Passes the current mouse position to PositionHelper, which does the projection; nothing is
 * stored, so each call gives the point for that moment.
 */
#include "Brantel/Input/InputHelper.h"

#include "Brantel/Display/Placement/PositionHelper.h"
#include "Engine/Input/Input.h"

namespace Brantel::Input {

Engine::Vector3 InputHelper::GetMousePositionOnXzPlane(float y)
{
    return Display::Placement::PositionHelper::GetPositionOnXzPlane(Engine::Input::mousePosition(), y);
}

Engine::Vector3 InputHelper::GetMousePositionOnPlane(const Engine::Plane& plane)
{
    return Display::Placement::PositionHelper::GetPositionOnPlane(Engine::Input::mousePosition(), plane);
}

} // namespace Brantel::Input
