#pragma once
// Visibility of a renderer from a camera.

namespace Engine {
class Camera;
class Renderer;
} // namespace Engine

namespace Brantel::Display {

class RendererExtensions {
public:
    /// The renderer's box meets the camera's view frustum.
    static bool IsVisibleFrom(const Engine::Renderer& renderer, const Engine::Camera& camera);
};

} // namespace Brantel::Display
