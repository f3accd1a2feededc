#pragma once
// A health bar: the picture on its own object is filled to the player's health (0 to 1) and
// tinted between the empty and the full colour through HSV.

#include "Brantel/GameStructure/Players/Messages/HealthChangedMessage.h"
#include "Brantel/Messaging/Components/AbstractClasses/RunOnMessage.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Image;
class TypeRegistry;
} // namespace Engine

namespace Brantel::GameStructure::Players::Components {

class ShowHealthImage : public Messaging::Components::AbstractClasses::RunOnMessage<Messages::HealthChangedMessage> {
public:
    Engine::Color HealthTintFull = Engine::Color::white();
    Engine::Color HealthTintEmpty = Engine::Color::white();

    /// The picture, and both tints in HSV.
    void Awake() override;
    /// Shows the current health at once, then follows its changes.
    void Start() override;
    bool RunMethod(Messages::HealthChangedMessage* message) override;

    /// A colour as hue, saturation and value (each 0 to 1) with its alpha.
    struct Hsv {
        float h = 0, s = 0, v = 0, a = 1;
    };
    static Hsv ToHsv(Engine::Color colour);
    static Engine::Color FromHsv(const Hsv& hsv);
    /// Linear between `empty` and `full` in hue, saturation, value and alpha, at `t` in 0..1.
    static Engine::Color LerpHsv(const Hsv& empty, const Hsv& full, float t);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::Image> m_image;
    Hsv m_full;
    Hsv m_empty;
};

} // namespace Brantel::GameStructure::Players::Components
