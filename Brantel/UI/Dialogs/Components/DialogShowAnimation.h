#pragma once
// The default templates' show animation: each time the object becomes active it grows from
// StartScale to its full size, easing out. It runs on the unscaled clock, because dialogs are
// often shown while the game is paused.

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Dialogs::Components {

class DialogShowAnimation : public Engine::MonoBehaviour {
public:
    /// Scale the object starts from, on all axes.
    float StartScale = 0.85f;
    /// Seconds of real time to full size; 0 or less shows it at full size at once.
    float Duration = 0.18f;

    void OnEnable() override;
    void Update() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ApplyScale(float progress);

    float m_elapsed = 0;
    bool m_playing = false;
};

} // namespace Brantel::UI::Dialogs::Components
