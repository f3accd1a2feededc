#pragma once
// Tapping the object's shape shows the next of a list of materials on the object's renderer.

#include "Engine/Core/Behaviour.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

class ClickObjectToChangeColor : public Engine::MonoBehaviour {
public:
    /// The materials to cycle.
    std::vector<Engine::Ref<Engine::Material>> materials;
    /// The renderer of this object, fetched (and enabled) when first enabled.
    Engine::Ref<Engine::Renderer> rend;
    /// Position (from 1) of the material shown; the object starts on the first.
    int32_t index = 1;

    void Start() override;
    /// Cycles when the primary button went down over the shape in this frame.
    void OnMouseDown() override;
    /// Moves to the next material and applies it as the renderer's shared material.
    void ChangeColor();

    static void RegisterType(Engine::TypeRegistry& registry);
};
