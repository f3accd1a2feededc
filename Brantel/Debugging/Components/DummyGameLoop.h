#pragma once
// Two test buttons in a corner of the screen, "Win" and "Lose", that end the running level
// through the level manager at once (no dialog delay).

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Debugging::Components {

class DummyGameLoop : public Engine::MonoBehaviour {
public:
    enum class PlacementType : int32_t { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3 };

    static constexpr int32_t ButtonWidth = 75;
    static constexpr int32_t ButtonHeight = 25;

    /// The corner of the two buttons.
    PlacementType Placement = PlacementType::BottomRight;

    /// Top-left corner of the "Win" button in pixels from the top-left of a screen of that
    /// size; "Lose" sits 35 pixels above it.
    static Engine::Vector2 WinButtonPosition(PlacementType placement, int32_t screenWidth, int32_t screenHeight);
    static Engine::Vector2 LoseButtonPosition(PlacementType placement, int32_t screenWidth, int32_t screenHeight);

    void OnEnable() override;
    void OnDisable() override;

    /// The level manager's GameOver(won, 0), when there is a level manager.
    void Win();
    void Lose();

    /// Draws both buttons in the current immediate-mode GUI frame.
    void DrawGui();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int32_t _window = 0;
};

} // namespace Brantel::Debugging::Components
