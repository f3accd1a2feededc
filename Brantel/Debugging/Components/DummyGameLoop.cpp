/*
 * Ends a level from two on-screen buttons, each drawn as its own small immediate-mode window.
 * OnEnable registers a draw callback and keeps its handle in _window; the callback runs DrawGui,
 * and OnDisable removes it again. DrawGui takes the positions from the two static position
 * functions and sends a click through a member pointer to Win or Lose, which pass the result to
 * the level manager.
 */
#include "Brantel/Debugging/Components/DummyGameLoop.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/ImmediateGui/ImmediateGui.h"

#include <imgui.h>

namespace Brantel::Debugging::Components {

using GameStructure::Levels::LevelManager;

Engine::Vector2 DummyGameLoop::WinButtonPosition(PlacementType placement, int32_t screenWidth, int32_t screenHeight)
{
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    // The offsets are the button size plus a margin of 10 pixels: 75 + 10 = 85 across and 25 + 10
    // = 35 down. On a 1920 by 1080 screen BottomRight gives (1835, 1045), so the button ends at
    // (1910, 1070). The top rows start at 45 to leave room for "Lose" above.
    switch (placement) {
    case PlacementType::TopRight:
        return {width - 85, 45};
    case PlacementType::TopLeft:
        return {10, 45};
    case PlacementType::BottomRight:
        return {width - 85, height - 35};
    case PlacementType::BottomLeft:
        return {10, height - 35};
    }
    // Reached only when the value is none of the four enumerators, such as a number cast to the
    // type; it then counts as BottomRight.
    return {width - 85, height - 35};
}

Engine::Vector2 DummyGameLoop::LoseButtonPosition(PlacementType placement, int32_t screenWidth, int32_t screenHeight)
{
    // Derived from the "Win" position so that the pair stays together in every corner: 45 becomes
    // 10 at the top, and 1045 becomes 1010 on a screen 1080 high.
    const Engine::Vector2 win = WinButtonPosition(placement, screenWidth, screenHeight);
    return {win.x, win.y - 35};
}

void DummyGameLoop::OnEnable()
{
    // A handle of 0 means no callback is registered. Without this test a second enable would
    // overwrite the handle, and the first callback could no longer be removed.
    if (_window)
        return;
    // The callback holds a Ref and tests it on each call, rather than relying on a raw pointer to
    // the component.
    Engine::Ref<DummyGameLoop> self(this);
    _window = Engine::ImmediateGui::Add([self] {
        if (self)
            self->DrawGui();
    });
}

void DummyGameLoop::OnDisable()
{
    if (_window)
        Engine::ImmediateGui::Remove(_window);
    // Back to 0 so that the next OnEnable registers again.
    _window = 0;
}

void DummyGameLoop::Win()
{
    // Without an active level manager the call does nothing, so the button can also be pressed in
    // a scene that has no level.
    if (LevelManager::IsActive())
        LevelManager::Instance()->GameOver(true, 0);
}

void DummyGameLoop::Lose()
{
    if (LevelManager::IsActive())
        LevelManager::Instance()->GameOver(false, 0);
}

void DummyGameLoop::DrawGui()
{
    constexpr ImGuiWindowFlags bare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground;
    const ImVec2 size(ButtonWidth, ButtonHeight);
    // Zero padding lets the button fill its window, and the lowered minimum size keeps ImGui from
    // enlarging a window that is only 25 pixels high.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
    struct TestButton {
        const char* window;
        const char* label;
        Engine::Vector2 at;
        void (DummyGameLoop::*action)();
    };
    // Built anew on every draw from the current screen size, so the buttons follow a resize or a
    // changed Placement.
    const TestButton buttons[] = {
        {"##DummyGameLoopWin", "Win", WinButtonPosition(Placement, Engine::Screen::width(), Engine::Screen::height()),
         &DummyGameLoop::Win},
        {"##DummyGameLoopLose", "Lose",
         LoseButtonPosition(Placement, Engine::Screen::width(), Engine::Screen::height()), &DummyGameLoop::Lose},
    };
    for (const TestButton& button : buttons) {
        ImGui::PushID(this);
        ImGui::SetNextWindowPos(ImVec2(button.at.x, button.at.y));
        ImGui::SetNextWindowSize(size);
        bool clicked = false;
        if (ImGui::Begin(button.window, nullptr, bare))
            clicked = ImGui::Button(button.label, size);
        // ImGui requires End after every Begin, even when Begin returns false.
        ImGui::End();
        ImGui::PopID();
        // The action waits until the window and ID stacks are closed, so whatever GameOver sets
        // off does not run inside this button's window.
        if (clicked)
            (this->*button.action)();
    }
    // The count must match the two PushStyleVar calls above.
    ImGui::PopStyleVar(2);
}

void DummyGameLoop::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Enum<PlacementType>("Brantel.Debugging.Components.DummyGameLoop.PlacementType",
                                 {{"TopRight", PlacementType::TopRight},
                                  {"TopLeft", PlacementType::TopLeft},
                                  {"BottomRight", PlacementType::BottomRight},
                                  {"BottomLeft", PlacementType::BottomLeft}});
    registry.Class<DummyGameLoop, Engine::MonoBehaviour>("Brantel.Debugging.Components.DummyGameLoop")
        .Field("Placement", &DummyGameLoop::Placement)
        .Method("Win", &DummyGameLoop::Win)
        .Method("Lose", &DummyGameLoop::Lose);
}

} // namespace Brantel::Debugging::Components
