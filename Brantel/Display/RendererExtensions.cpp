/*
 * Passes the visibility question on to GeometryUtility and returns its answer unchanged.
 */
#include "Brantel/Display/RendererExtensions.h"

#include "Engine/Rendering/GeometryUtility.h"

namespace Brantel::Display {

bool RendererExtensions::IsVisibleFrom(const Engine::Renderer& renderer, const Engine::Camera& camera)
{
    return Engine::GeometryUtility::IsVisibleFrom(renderer, camera);
}

} // namespace Brantel::Display
