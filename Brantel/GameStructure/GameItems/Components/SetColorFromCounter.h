#pragma once
// A picture, sprite or text coloured by a counter: the gradient evaluated at the counter's
// position between its limits (0 at the minimum, 1 at the maximum).

#include "Brantel/GameStructure/GameItems/Components/AbstractClasses/SetFromCounterNormalisedAmount.h"
#include "Engine/Rendering/Gradient.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Brantel::GameStructure::GameItems::Components {

class SetImageColorFromCounter : public AbstractClasses::SetFromCounterNormalisedAmount<Engine::Image> {
public:
    Engine::Gradient Gradient;

    void AssignAmount(Engine::Image& image, float normalisedAmount) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetSpriteRendererColorFromCounter
    : public AbstractClasses::SetFromCounterNormalisedAmount<Engine::SpriteRenderer> {
public:
    Engine::Gradient Gradient;

    void AssignAmount(Engine::SpriteRenderer& renderer, float normalisedAmount) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class SetTextColorFromCounter : public AbstractClasses::SetFromCounterNormalisedAmount<Engine::Text> {
public:
    Engine::Gradient Gradient;

    void AssignAmount(Engine::Text& text, float normalisedAmount) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::GameItems::Components
