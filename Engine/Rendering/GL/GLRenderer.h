#pragma once
// Draws through OpenGL 3.3 core into the game window: one shader for lit and unlit surfaces
// (a directional light plus ambient, darkened where a shadow map from the light says something
// stands in its way), meshes and textures copied to the GPU on first use and again when they
// change, screenshots read back from the frame buffer.

#include "Engine/Rendering/RenderBackend.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class SdlWindow;

class GLRenderer : public RenderBackend {
public:
    /// Needs the window's GL context; check ok() afterwards.
    explicit GLRenderer(std::shared_ptr<SdlWindow> window);
    ~GLRenderer() override;

    /// False when the shaders could not be built (logged).
    bool ok() const { return m_program != 0; }
    const std::shared_ptr<SdlWindow>& window() const { return m_window; }

    void BeginFrame(int32_t width, int32_t height) override;
    bool supportsShadows() const override { return m_depthProgram != 0; }
    void DrawShadowCasters(const ShadowPass& pass, const std::vector<DrawItem>& casters) override;
    void BeginCamera(const CameraPass& pass) override;
    bool DrawOffscreen(const CameraPass& pass, const std::vector<DrawItem>& draws, int32_t width, int32_t height,
                       std::vector<uint8_t>& rgba) override;
    void Draw(const DrawItem& item) override;
    void EndFrame(bool present) override;
    bool WritePng(const std::string& path) override;

private:
    struct GpuMesh;
    struct GpuTexture;
    GpuMesh* MeshFor(const Mesh& mesh);
    unsigned TextureFor(const Texture2D* texture);
    void Prune();
    /// A depth texture of `size` square to draw the light's view into; false when unusable.
    bool PrepareShadowMap(int32_t size);
    /// Puts the drawn shadow map where receivers sample it.
    void BindShadowMap();

    std::shared_ptr<SdlWindow> m_window;
    unsigned m_program = 0;
    unsigned m_white = 0;
    std::unordered_map<int32_t, std::unique_ptr<GpuMesh>> m_meshes;
    std::unordered_map<int32_t, std::unique_ptr<GpuTexture>> m_textures;
    struct Uniforms {
        int model, viewProj, normalMatrix, uvOffset, uvScale, color, lit, lightDir, lightColor, ambient, tex, viewPos,
            surface, cornered, corners, shadowMatrix, shadowMap, shadowMode, shadow;
    } m_u{};
    Matrix4x4 m_viewProj{1};
    int32_t m_width = 0, m_height = 0;
    int32_t m_frames = 0;
    const void* m_lastMesh = nullptr;
    unsigned m_lastTexture = 0;
    int m_blendState = -1;
    unsigned m_depthProgram = 0;
    int m_depthLightModel = -1;
    unsigned m_shadowFramebuffer = 0, m_shadowMap = 0;
    int32_t m_shadowMapSize = 0;
    bool m_shadowDrawn = false; // this frame's shadow map is ready
    int m_shadowMode = 0; // for receivers in the current camera
    int m_receiving = -1;
    std::vector<float> m_shadowSignature; // what the map was last drawn from
};

} // namespace Engine
