#pragma once
// A picture of a model on the UI image this sits on, drawn by the renderer once at start: a
// copy of the model's template is put out of sight, photographed from the front, a little to
// the left and above, and removed again. Where nothing can be drawn off screen (headless) the
// image hides and the button shows its label alone.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture2D.h"

#include <memory>

namespace Engine {
class TypeRegistry;
}

class ModelPicture : public Engine::MonoBehaviour {
public:
    /// designer: the model's template (its renderers are what is photographed).
    Engine::Ref<Engine::GameObject> model;
    /// designer: the picture's size in pixels.
    int32_t width = 256;
    int32_t height = 144;

    void Start() override;
    /// The picture made at start, or none.
    const Engine::Sprite* picture() const { return m_sprite.get(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool Photograph();
    // Owned here so the picture goes when the menu does.
    std::unique_ptr<Engine::Texture2D> m_texture;
    std::unique_ptr<Engine::Sprite> m_sprite;
};
