#pragma once
// A button's target: each press shows the next of a list of materials on a chosen renderer.

#include "Engine/Core/Behaviour.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

class ChangeMultiMaterialsButton : public Engine::MonoBehaviour {
public:
    /// The materials to cycle.
    std::vector<Engine::Ref<Engine::Material>> materials;
    /// The renderer whose shared material changes.
    Engine::Ref<Engine::Renderer> Rend;
    /// Position (from 1) of the material shown; the object starts on the first.
    int32_t index = 1;

    /// Moves to the next material and applies it as Rend's shared material; nothing when empty.
    void buttonPressed();

    static void RegisterType(Engine::TypeRegistry& registry);
};
