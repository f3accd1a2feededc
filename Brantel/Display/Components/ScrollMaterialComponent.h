#pragma once
// Scrolls a texture of this object's material at a constant rate (the offset keeps growing; the
// texture repeats).

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Renderer.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Components {

class ScrollMaterialComponent : public Engine::MonoBehaviour {
public:
    /// Which of the renderer's materials.
    int32_t MaterialIndex = 0;
    /// Texture offset change per second.
    Engine::Vector2 AnimationRate{1, 0};
    std::string TextureName = "_MainTex";

    Engine::Vector2 Offset() const { return m_offset; }

    void Awake() override;
    void LateUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::Renderer> m_renderer;
    Engine::Vector2 m_offset{0, 0};
};

} // namespace Brantel::Display::Components
