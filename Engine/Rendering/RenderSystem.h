#pragma once
// Draws the loaded scenes in each frame's render phase: every enabled camera in depth order,
// the enabled renderers on active objects whose layer the camera draws and whose box meets
// its view; solid meshes first,
// then blended ones and sprites by sorting layer, sorting order and distance (far first).

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/DebugLines.h"
#include "Engine/Rendering/RenderBackend.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Light;
class Texture2D;

class RenderSystem : public RuntimeSystem {
public:
    /// Gives the current runtime's render system (created when missing) a back-end.
    static RenderSystem* Install(std::unique_ptr<RenderBackend> backend);
    static RenderSystem* Current();

    void Render() override;
    RenderBackend* backend() const { return m_backend.get(); }

    /// Draws the current state now and writes it as a PNG; false when no picture can be made.
    bool Screenshot(const std::string& path);

    /// Something drawn over every camera's picture (the UI, test adverts), lowest order first.
    /// Process-wide; cleared with every new runtime.
    using Overlay = std::function<void(RenderBackend& backend, int32_t width, int32_t height)>;
    static void AddOverlay(int32_t order, Overlay overlay);

    /// The draws of one camera as the back-end would get them (for tests and tools).
    static std::vector<DrawItem> CollectDraws(const Camera& camera);
    static CameraPass MakePass(const Camera& camera);
    /// What casts shadows this frame: solid meshes on active objects whose casting is not off,
    /// wherever they are (a caster out of view may still shade what is in view).
    static std::vector<DrawItem> CollectShadowCasters();
    /// The main light's shadow fitted around the casters' boxes; disabled when the light casts
    /// none or nothing casts.
    static ShadowPass MakeShadowPass(const Light* light, const std::vector<DrawItem>& casters);

    /// Draws what `camera` sees (enabled or not) into `target`, at its size and aspect, with the
    /// scene's light; transparent where nothing is. False, `target` unchanged, when there is no
    /// back-end or it draws no pictures (headless).
    static bool RenderToTexture(Camera& camera, Texture2D& target);

    /// Whether the current back-end draws cast shadows and the main light casts them, so
    /// stand-ins for shadows can step aside.
    static bool DrawsShadows();

    /// Debug lines drawn by every camera after its scene draws.
    DebugLines& debugLines() { return m_debugLines; }

private:
    void DrawFrame(bool present);
    std::unique_ptr<RenderBackend> m_backend;
    DebugLines m_debugLines;
};

/// Writes a PNG of the current frame through the current render system.
bool Screenshot(const std::string& path);

} // namespace Engine
