/*
 * Runs Dear ImGui as a system of the current runtime, created on the first Add. Render opens a GUI
 * frame, calls the window functions and leaves finished draw lists in the ImGui context; the
 * overlay callback later has Draw turn those lists into meshes for the back-end. Both halves work
 * on the same context, so each makes it current before touching ImGui. ImGui's y axis runs down
 * and the engine's runs up, so the pointer, the font atlas and the vertices are flipped where they
 * cross over.
 */
#include "Engine/UI/ImmediateGui/ImmediateGui.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/RenderBackend.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Texture2D.h"

#include <imgui.h>

#include <map>
#include <memory>
#include <vector>

namespace Engine {

namespace {

// Above the UI (0) and the test adverts (100, 110): debug tools stay reachable.
constexpr int32_t kOverlayOrder = 200;

class ImmediateGuiSystem : public RuntimeSystem {
public:
    ImmediateGuiSystem()
    {
        m_context = ImGui::CreateContext();
        ImGui::SetCurrentContext(m_context);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr; // nothing written next to the game
        io.LogFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // The atlas keeps ownership of these pixels, four bytes each; they are copied into our
        // texture below and not freed here.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        m_font = std::make_unique<Texture2D>(width, height);
        m_font->SetName("ImmediateGui font");
        // The atlas runs top-down, our textures bottom-up.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
                // With a height of 64, atlas row 0 lands in texture row 63. FillMesh flips the v
                // coordinate to match, so the two must change together.
                m_font->SetPixel(x, height - 1 - y, Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f));
            }
        // The texture's address is the id ImGui stores in its draw commands. Draw casts it back to
        // a texture, so m_font must outlive the draw lists.
        io.Fonts->SetTexID(static_cast<ImTextureID>(m_font.get()));
        ImGui::StyleColorsDark();
    }

    // Members are destroyed after this body, so the font texture is still alive while the context
    // goes.
    ~ImmediateGuiSystem() override { ImGui::DestroyContext(m_context); }

    static ImmediateGuiSystem* Find()
    {
        Runtime* runtime = Runtime::Current();
        return runtime ? runtime->FindSystem<ImmediateGuiSystem>() : nullptr;
    }

    // Finds the system or creates it. Needs a current runtime, which ImmediateGui::Add checks for
    // before calling.
    static ImmediateGuiSystem& Get()
    {
        if (ImmediateGuiSystem* existing = Find())
            return *existing;
        auto* system =
            static_cast<ImmediateGuiSystem*>(Runtime::Current()->AdoptSystem(std::make_unique<ImmediateGuiSystem>()));
        // The callback captures no pointer but looks the system up at each call, so it draws
        // nothing when the current runtime has none.
        RenderSystem::AddOverlay(kOverlayOrder, [](RenderBackend& backend, int32_t w, int32_t h) {
            if (ImmediateGuiSystem* s = Find())
                s->Draw(backend, w, h);
        });
        return *system;
    }

    int32_t Add(ImmediateGui::WindowFunction window)
    {
        // Ids start at 1, which leaves 0 free as the "not added" answer of ImmediateGui::Add. They
        // rise, so the map's key order is also the order of adding.
        const int32_t id = m_nextId++;
        m_windows.emplace(id, std::move(window));
        return id;
    }

    void Remove(int32_t id) { m_windows.erase(id); }
    int32_t framesRun() const { return m_framesRun; }

    /// Systems render after LateUpdate: the widgets of this frame run here.
    void Render() override
    {
        ImGui::SetCurrentContext(m_context);
        ImGuiIO& io = ImGui::GetIO();
        const float height = static_cast<float>(Screen::height());
        io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), height);
        const Runtime* runtime = Runtime::Current();
        // ImGui needs a positive time step, so a frame without elapsed time counts as 1/60 second.
        io.DeltaTime = runtime && runtime->unscaledDeltaTime() > 0 ? runtime->unscaledDeltaTime() : 1.0f / 60.0f;
        if (const InputSystem* input = InputSystem::Current()) {
            const Vector2 pointer = input->pointerPosition(); // from the bottom-left corner
            // On a screen 1080 high, a pointer 1000 above the bottom becomes 80 below the top.
            io.MousePos = ImVec2(pointer.x, height - pointer.y);
            // WentDown is included so that a press counts in the frame it began even if the button
            // is no longer held.
            io.MouseDown[0] = input->Held(KeyCode::Mouse0) || input->WentDown(KeyCode::Mouse0);
        }
        // Display size, time step and pointer must be set before this call, because ImGui reads
        // them here.
        ImGui::NewFrame();
        // A window function may add or remove windows: walk a copy of the ids.
        std::vector<int32_t> ids;
        ids.reserve(m_windows.size());
        for (const auto& entry : m_windows)
            ids.push_back(entry.first);
        for (int32_t id : ids) {
            // Looked up again because an earlier window may have removed this id. A window added
            // during the loop is not in the copy and first runs in the next frame.
            auto found = m_windows.find(id);
            if (found != m_windows.end()) {
                ImmediateGui::WindowFunction window = found->second; // may remove itself
                window();
            }
        }
        // Closes the frame and builds the draw data that Draw reads; nothing reaches the back-end
        // here.
        ImGui::Render();
        ++m_framesRun;
    }

    void Draw(RenderBackend& backend, int32_t width, int32_t height)
    {
        ImGui::SetCurrentContext(m_context);
        const ImDrawData* data = ImGui::GetDrawData();
        // There is no data before the first GUI frame, and no vertices when no window drew
        // anything.
        if (!data || !data->Valid || data->TotalVtxCount == 0)
            return;
        CameraPass pass;
        pass.pixelRect = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
        // Clearing depth alone keeps the picture already drawn under the overlay.
        pass.clearFlags = Camera::CameraClearFlags::Depth;
        pass.view = Matrix4x4(1);
        // One unit is one pixel with the origin at the bottom left, so the vertices from FillMesh
        // need no further scaling.
        pass.projection = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
        backend.BeginCamera(pass);
        const float top = static_cast<float>(height);
        size_t used = 0;
        for (int n = 0; n < data->CmdListsCount; ++n) {
            const ImDrawList* list = data->CmdLists[n];
            for (const ImDrawCmd& command : list->CmdBuffer) {
                if (command.UserCallback || command.ElemCount == 0)
                    continue;
                // The counter runs on across all lists, so no two commands of a frame share a
                // mesh; refilling one would change an item already handed to the back-end.
                Mesh& mesh = MeshAt(used++);
                FillMesh(mesh, *list, command, top);
                if (mesh.triangles.empty())
                    continue;
                DrawItem item;
                item.label = "ImmediateGui";
                item.mesh = &mesh;
                item.texture = static_cast<const Texture2D*>(command.GetTexID());
                item.lit = false;
                item.blended = true;
                item.sprite = true;
                backend.Draw(item);
            }
        }
    }

private:
    // Grows the pool on demand. The meshes sit behind unique_ptr, so their addresses, held by draw
    // items, survive when the vector reallocates.
    Mesh& MeshAt(size_t index)
    {
        while (m_meshes.size() <= index) {
            m_meshes.push_back(std::make_unique<Mesh>());
            m_meshes.back()->SetName("ImmediateGui");
        }
        return *m_meshes[index];
    }

    /// The command's triangles in our screen space (y up). The back-end has no scissor, so a
    /// triangle whose centre lies outside the command's clip rectangle is left out: the pieces
    /// ImGui clips are glyphs and small shapes, which then vanish whole at the clip edge.
    static void FillMesh(Mesh& mesh, const ImDrawList& list, const ImDrawCmd& command, float top)
    {
        mesh.vertices.clear();
        mesh.uv.clear();
        mesh.colors.clear();
        mesh.normals.clear();
        mesh.triangles.clear();
        const ImVec4 clip = command.ClipRect;
        // The commands of a list share its index and vertex buffers; IdxOffset and VtxOffset
        // select this command's part.
        const ImDrawIdx* indices = list.IdxBuffer.Data + command.IdxOffset;
        for (unsigned i = 0; i + 2 < command.ElemCount; i += 3) {
            const ImDrawVert* corner[3];
            float cx = 0;
            float cy = 0;
            for (int k = 0; k < 3; ++k) {
                corner[k] = &list.VtxBuffer.Data[command.VtxOffset + indices[i + k]];
                cx += corner[k]->pos.x / 3;
                cy += corner[k]->pos.y / 3;
            }
            // ImGui stores the clip rectangle as left, top, right, bottom in x, y, z, w. The test
            // is made in ImGui's coordinates, before the flip; a centre exactly on an edge is
            // kept.
            if (cx < clip.x || cx > clip.z || cy < clip.y || cy > clip.w)
                continue;
            for (const ImDrawVert* v : corner) {
                // Corners are copied per triangle rather than shared, so the indices simply count
                // up: 0, 1, 2, then 3, 4, 5.
                mesh.triangles.push_back(static_cast<uint32_t>(mesh.vertices.size()));
                mesh.vertices.emplace_back(v->pos.x, top - v->pos.y, 0.0f);
                mesh.uv.emplace_back(v->uv.x, 1.0f - v->uv.y);
                const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v->col);
                mesh.colors.emplace_back(c.x, c.y, c.z, c.w);
                mesh.normals.emplace_back(0.0f, 0.0f, 1.0f);
            }
        }
        mesh.MarkChanged();
    }

    ImGuiContext* m_context = nullptr;
    std::unique_ptr<Texture2D> m_font;
    // Reused from frame to frame and never shrunk, so it holds as many meshes as the busiest frame
    // needed.
    std::vector<std::unique_ptr<Mesh>> m_meshes;
    std::map<int32_t, ImmediateGui::WindowFunction> m_windows;
    int32_t m_nextId = 1;
    int32_t m_framesRun = 0;
};

} // namespace

int32_t ImmediateGui::Add(WindowFunction window)
{
    if (!Runtime::Current())
        return 0;
    return ImmediateGuiSystem::Get().Add(std::move(window));
}

// Uses Find rather than Get, so removing an id never creates the system.
void ImmediateGui::Remove(int32_t id)
{
    if (ImmediateGuiSystem* system = ImmediateGuiSystem::Find())
        system->Remove(id);
}

int32_t ImmediateGui::FramesRun()
{
    const ImmediateGuiSystem* system = ImmediateGuiSystem::Find();
    return system ? system->framesRun() : 0;
}

} // namespace Engine
