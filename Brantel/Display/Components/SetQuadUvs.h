#pragma once
// Shows one rectangle of the texture on this object's quad.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Components {

class SetQuadUvs : public Engine::MonoBehaviour {
public:
    /// Texture rectangle (x, y is its bottom-left corner).
    Engine::Rect Uvs{0, 0, 1, 1};

    void Awake() override;
    /// Stores the rectangle and writes it to the quad's vertices 0..3.
    void SetUVs(Engine::Rect rect);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::Mesh> m_mesh;
};

} // namespace Brantel::Display::Components
