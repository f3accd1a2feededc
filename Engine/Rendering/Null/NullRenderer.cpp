/*
 * Records the draws of each frame as plain data. Between BeginFrame and EndFrame, BeginCamera sets
 * the camera name that later records carry, and Draw or KeepRun takes the next slots in order.
 * EndFrame trims the frame and swaps it into m_last, so the two records take turns and a new frame
 * starts on top of older draws. The run tags lie parallel to the draws and tell KeepRun whether
 * the old content may stay.
 */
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
    // The draws keep their old size and content here; m_drawn alone tells which of them belong to
    // this frame.
    m_drawn = 0;
    m_pendingLeft = 0;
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
    if (m_currentTags.size() < m_current.draws.size())
        m_currentTags.resize(m_current.draws.size());
    RunTag& tag = m_currentTags[m_drawn];
    // Draws after a refused run take its version and count up from 0, which is what KeepRun
    // compares when this record comes round again.
    if (m_pendingLeft > 0) {
        tag = m_pending;
        ++m_pending.index;
        --m_pendingLeft;
    } else {
        // Clears the slot's old tag, or a later KeepRun could match a run that this draw has
        // overwritten.
        tag = RunTag{};
    }
    // The slot may still hold another object's record, so every field is assigned below; a field
    // added to DrawRecord needs a line here too.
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

// The records written over are those of the frame before last, so a run is kept when that
// frame wrote the same run at the same place under the same camera.
bool NullRenderer::KeepRun(uint64_t version, size_t count)
{
    m_pendingLeft = 0;
    if (version == 0 || count == 0)
        return false;
    bool kept = m_drawn + count <= m_current.draws.size() && m_drawn + count <= m_currentTags.size() &&
                m_current.draws[m_drawn].camera == m_camera;
    for (size_t i = 0; kept && i < count; ++i) {
        const RunTag& tag = m_currentTags[m_drawn + i];
        kept = tag.version == version && tag.index == i;
    }
    if (kept) {
        // The kept records and tags stay untouched, so the same run can be kept again when this
        // record is next reused.
        m_drawn += count;
        return true;
    }
    m_pending = RunTag{version, 0};
    m_pendingLeft = count;
    return false;
}

void NullRenderer::EndFrame(bool present)
{
    // Drops leftovers of a longer older frame: with 10 old records and 7 drawn, 3 go. This must
    // come before the swap.
    m_current.draws.resize(m_drawn);
    m_currentTags.resize(m_drawn);
    std::swap(m_last, m_current);
    std::swap(m_lastTags, m_currentTags);
    if (present)
        ++m_presented;
}

bool NullRenderer::WritePng(const std::string& path)
{
    Log::Warning(fmt::format("Screenshot {}: the null renderer draws no picture; nothing written", path));
    return false;
}

} // namespace Engine
