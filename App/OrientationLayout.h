#pragma once
// A second placement of a UI element for tall (portrait) windows: the element keeps the
// designer's placement in wide windows and takes the portrait one while the screen is taller
// than wide, switching whenever the window changes shape.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"

namespace Engine {
class TypeRegistry;
}

class OrientationLayout : public Engine::MonoBehaviour {
public:
    /// designer: the element's rectangle in portrait windows.
    Engine::Vector2 portraitAnchorMin{0.5f, 0.5f};
    Engine::Vector2 portraitAnchorMax{0.5f, 0.5f};
    Engine::Vector2 portraitPivot{0.5f, 0.5f};
    Engine::Vector2 portraitSizeDelta{100, 100};
    Engine::Vector2 portraitAnchoredPosition{0, 0};
    /// designer: columns (or rows) of a grid layout on the same object in portrait; 0 keeps them.
    int32_t portraitConstraintCount = 0;

    void Awake() override;
    void Update() override;
    /// Whether the portrait placement is applied.
    bool portrait() const { return m_portrait; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    struct Placement {
        Engine::Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        int32_t constraintCount = 0;
    };
    void Apply(const Placement& p);
    Placement m_landscape;
    bool m_portrait = false;
};
