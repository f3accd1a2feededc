#pragma once
// What a drawing back-end receives each frame: for every camera in depth order a pass
// (viewport, clearing, matrices, light), then its draws in order. Pointers in these records
// are valid only during the call.

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Camera.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

class Material;
class Mesh;
class Renderer;
class Texture2D;

/// The main light's shadow for a frame: `lightMatrix` maps world space onto the shadow map
/// (x, y and depth each -1..1 over the casters' reach).
struct ShadowPass {
    bool enabled = false;
    bool soft = false;
    float strength = 1;
    /// Depth offset in the map's 0..1 depth units.
    float bias = 0;
    int32_t mapSize = 1024;
    Matrix4x4 lightMatrix{1};
};

struct CameraPass {
    const Camera* camera = nullptr;
    Rect pixelRect;
    Camera::CameraClearFlags clearFlags = Camera::CameraClearFlags::Skybox;
    Color background;
    Matrix4x4 view{1};
    Matrix4x4 projection{1};
    bool hasLight = false;
    /// Direction the light travels (world space) and its colour times intensity.
    Vector3 lightDirection{0, -1, 0};
    Color lightColor = Color::black();
    Color ambient{0.35f, 0.35f, 0.35f, 1};
    /// The frame's shadow, the same for every camera.
    ShadowPass shadow;
};

struct DrawItem {
    const Renderer* renderer = nullptr;
    /// What is drawn when it is not a renderer (UI elements, test adverts); for records.
    std::string label;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Texture2D* texture = nullptr;
    Matrix4x4 model{1};
    Color color = Color::white();
    Vector2 uvOffset{0, 0};
    Vector2 uvScale{1, 1};
    bool lit = true;
    bool blended = false;
    bool sprite = false;
    /// For a quad: colours of its corners (bottom left, bottom right, top right, top left of the
    /// unit quad), blended across it and multiplied with `color`.
    bool cornerColored = false;
    std::array<Color, 4> cornerColors{};
    /// Darkened where the shadow pass found something between it and the light.
    bool receiveShadows = false;
    /// For a shadow caster: cast from back faces too.
    bool twoSidedShadow = false;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Starts a frame of `width` x `height` pixels.
    virtual void BeginFrame(int32_t width, int32_t height) = 0;
    /// Whether DrawShadowCasters draws anything; without it scenes keep their blob shadows.
    virtual bool supportsShadows() const { return false; }
    /// Draws the casters' depth from the light, once a frame before the cameras.
    virtual void DrawShadowCasters(const ShadowPass& pass, const std::vector<DrawItem>& casters)
    {
        (void)pass;
        (void)casters;
    }
    virtual void BeginCamera(const CameraPass& pass) = 0;
    /// Draws one camera's pass into a picture of its own instead of the screen: `rgba` gets
    /// width x height pixels, row 0 at the bottom, transparent where nothing was drawn. False
    /// (and `rgba` untouched) when the back-end draws no pictures.
    virtual bool DrawOffscreen(const CameraPass& pass, const std::vector<DrawItem>& draws, int32_t width,
                               int32_t height, std::vector<uint8_t>& rgba)
    {
        (void)pass;
        (void)draws;
        (void)width;
        (void)height;
        (void)rgba;
        return false;
    }
    virtual void Draw(const DrawItem& item) = 0;
    /// Offered before a run of `count` draws that the caller names by `version`, a number it
    /// gives no other content (0: none). True when the back-end still holds that run from an
    /// earlier frame at this place and has taken it again, so the caller sends nothing; false
    /// when the caller must send the run's `count` draws next.
    virtual bool KeepRun(uint64_t version, size_t count)
    {
        (void)version;
        (void)count;
        return false;
    }
    /// Ends the frame; `present` shows it (false when it is drawn for a screenshot).
    virtual void EndFrame(bool present) = 0;
    /// Writes the frame just drawn as a PNG; false (and logged) when it cannot.
    virtual bool WritePng(const std::string& path) = 0;
};

} // namespace Engine
