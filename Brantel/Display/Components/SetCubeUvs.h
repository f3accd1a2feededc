#pragma once
// Shows a rectangle of the texture on each face of this object's 24-vertex cube.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Components {

class SetCubeUvs : public Engine::MonoBehaviour {
public:
    /// Every face shows UvsFront.
    bool AllSameAsFront = false;
    /// Texture rectangles per face; here x, y is the rectangle's top-left corner.
    Engine::Rect UvsFront{0, 1, 1, 1};
    Engine::Rect UvsBack{0, 1, 1, 1};
    Engine::Rect UvsLeft{0, 1, 1, 1};
    Engine::Rect UvsRight{0, 1, 1, 1};
    Engine::Rect UvsTop{0, 1, 1, 1};
    Engine::Rect UvsBottom{0, 1, 1, 1};

    void Awake() override;
    /// Writes the six rectangles to the cube's texture coordinates.
    void SetUVs();

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::Mesh> m_mesh;
};

} // namespace Brantel::Display::Components
