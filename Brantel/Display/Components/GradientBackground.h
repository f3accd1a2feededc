#pragma once
// A vertical colour gradient behind the scene: the camera on this object stops clearing colour
// and a second camera, drawing only the gradient's layer, draws a coloured plane first.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
class TypeRegistry;
} // namespace Engine

namespace Brantel::Display::Components {

/// The part the gradient backgrounds share: the cameras and the planes they own.
class GradientBackgroundBase : public Engine::MonoBehaviour {
public:
    /// Shader name of the planes' materials; empty: the built-in unlit one.
    std::string Shader;
    /// Layer (0..31) of the planes; the own camera stops drawing it.
    int32_t GradientLayer = 7;
    /// Screen heights of the edges, 0 at the bottom of the view and 1 at the top.
    float NormalisedTop = 1;
    float NormalisedBottom = 0;

    void Awake() override;
    void OnDestroy() override;

    /// Rebuilds the planes from the current settings.
    virtual void DisplayGradient() = 0;

    /// The camera drawing the planes, or none (no camera on this object).
    Engine::Camera* GradientCamera() const;
    /// The planes, top first.
    std::vector<Engine::GameObject*> GradientPlanes() const;

    /// The plane's height in front of the gradient camera for a normalised screen height.
    static float PlaneHeight(float normalised) { return normalised * 1.154f - 0.577f; }

protected:
    /// False when set-up failed (no camera): nothing is drawn.
    bool IsSetUp() const { return static_cast<bool>(m_gradientCamera); }
    void DestroyPlanes();
    /// Adds a plane from height `top` down to `bottom` (normalised) with those colours.
    void AddPlane(float top, float bottom, Engine::Color topColor, Engine::Color bottomColor);

private:
    struct Plane {
        Engine::Ref<Engine::GameObject> object;
        std::unique_ptr<Engine::Mesh> mesh;
        std::unique_ptr<Engine::Material> material;
    };
    Engine::Ref<Engine::Camera> m_gradientCamera;
    std::vector<Plane> m_planes;
};

class GradientBackground : public GradientBackgroundBase {
public:
    Engine::Color TopColor = Engine::Color::blue();
    Engine::Color BottomColor = Engine::Color::white();

    void DisplayGradient() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

/// Two gradients stacked: top to middle and middle to bottom.
class GradientBackgroundSplitMiddle : public GradientBackgroundBase {
public:
    Engine::Color TopColor = Engine::Color::blue();
    Engine::Color MiddleColor = Engine::Color::white();
    Engine::Color BottomColor = Engine::Color::blue();
    float NormalisedMiddle = 0.5f;

    void DisplayGradient() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::Display::Components
