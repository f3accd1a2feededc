#include "Engine/Rendering/Null/NullRenderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"

#include <fmt/format.h>

#include <utility>

namespace Engine {

std::vector<std::string> FrameRecord::objects() const
{
    std::vector<std::string> out;
    for (const DrawRecord& d : draws)
        out.push_back(d.object);
    return out;
}

void NullRenderer::BeginFrame(int32_t width, int32_t height)
{
    // The records of the frame before last are written over in place, so a steady headless
    // frame records its draws without allocating.
    m_current.cameras.clear();
    m_current.width = width;
    m_current.height = height;
    m_drawn = 0;
}

void NullRenderer::BeginCamera(const CameraPass& pass)
{
    m_camera = pass.camera && pass.camera->gameObject() ? pass.camera->gameObject()->name() : "";
    m_current.cameras.push_back({m_camera, pass.clearFlags, pass.background, pass.pixelRect});
}

void NullRenderer::Draw(const DrawItem& item)
{
    if (m_drawn == m_current.draws.size())
        m_current.draws.emplace_back();
    DrawRecord& r = m_current.draws[m_drawn++];
    r.camera = m_camera;
    if (item.renderer && item.renderer->gameObject()) {
        r.object = item.renderer->gameObject()->name();
        r.layer = item.renderer->gameObject()->layer();
        r.sortingLayer = item.renderer->sortingLayerName();
        r.sortingOrder = item.renderer->sortingOrder();
    } else {
        r.object = item.label;
        r.layer = 0;
        r.sortingLayer.clear();
        r.sortingOrder = 0;
    }
    r.cornerColored = item.cornerColored;
    r.cornerColors = item.cornerColors;
    r.mesh = item.mesh ? item.mesh->name() : "";
    r.material = item.material ? item.material->name() : "";
    r.shader = item.material ? item.material->shaderName() : "";
    r.texture = item.texture ? item.texture->name() : "";
    r.color = item.color;
    r.uvOffset = item.uvOffset;
    r.uvScale = item.uvScale;
    r.model = item.model;
    r.lit = item.lit;
    r.sprite = item.sprite;
}

void NullRenderer::EndFrame(bool present)
{
    m_current.draws.resize(m_drawn);
    std::swap(m_last, m_current);
    if (present)
        ++m_presented;
}

bool NullRenderer::WritePng(const std::string& path)
{
    Log::Warning(fmt::format("Screenshot {}: the null renderer draws no picture; nothing written", path));
    return false;
}

} // namespace Engine
