#pragma once
// Widens the cells of the grid layout on its object so that its columns fill the grid's width,
// once, before the first frame.

#include "Engine/Core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::UI::Other::Components {

class GridlayoutSizeWidthToFill : public Engine::MonoBehaviour {
public:
    void Start() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::UI::Other::Components
