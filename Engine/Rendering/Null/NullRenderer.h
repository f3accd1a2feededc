#pragma once
// A back-end that draws nothing and records what it would draw, for logic tests and headless
// runs. It writes no pictures.

#include "Engine/Rendering/RenderBackend.h"

#include <string>
#include <vector>

namespace Engine {

struct DrawRecord {
    std::string camera;
    std::string object;
    std::string mesh;
    std::string material;
    std::string shader;
    std::string texture;
    Color color;
    Vector2 uvOffset{0, 0};
    Vector2 uvScale{1, 1};
    Matrix4x4 model{1};
    int32_t layer = 0;
    std::string sortingLayer;
    int32_t sortingOrder = 0;
    bool lit = false;
    bool sprite = false;
    bool cornerColored = false;
    std::array<Color, 4> cornerColors{};
};

struct CameraRecord {
    std::string camera;
    Camera::CameraClearFlags clearFlags;
    Color background;
    Rect pixelRect;
};

struct FrameRecord {
    int32_t width = 0, height = 0;
    std::vector<CameraRecord> cameras;
    std::vector<DrawRecord> draws;
    /// Names of the drawn objects in drawing order.
    std::vector<std::string> objects() const;
};

class NullRenderer : public RenderBackend {
public:
    void BeginFrame(int32_t width, int32_t height) override;
    void BeginCamera(const CameraPass& pass) override;
    void Draw(const DrawItem& item) override;
    bool KeepRun(uint64_t version, size_t count) override;
    void EndFrame(bool present) override;
    bool WritePng(const std::string& path) override;

    /// The last complete frame.
    const FrameRecord& lastFrame() const { return m_last; }
    int32_t framesPresented() const { return m_presented; }

private:
    // Which offered run, and which draw of it, a record was written for (version 0: none).
    struct RunTag {
        uint64_t version = 0;
        size_t index = 0;
    };

    FrameRecord m_current, m_last;
    std::vector<RunTag> m_currentTags, m_lastTags;
    size_t m_drawn = 0; // records of m_current written this frame
    RunTag m_pending; // the run the next draws belong to
    size_t m_pendingLeft = 0;
    std::string m_camera;
    int32_t m_presented = 0;
};

} // namespace Engine
