#pragma once
// Puts this object on one edge of the screen once, at start, through the main camera. The
// corners are projected at depth 0, which places exactly with an orthographic camera; with a
// perspective one the edge is the near plane's.

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Placement::Components {

class AlignScreenBounds : public Engine::MonoBehaviour {
public:
    enum class BorderType : int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    BorderType Border = BorderType::Top;
    /// World units added to the edge's coordinate.
    float Offset = 0;

    void Start() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Display::Placement::Components
