#pragma once
// A light. Only directional lights are drawn: light travels along the object's forward axis.
// The main directional light may cast shadows: hard ones take one depth comparison per pixel,
// soft ones blend several around it.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"

namespace Engine {

class TypeRegistry;

enum class LightType : int32_t { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows : int32_t { None = 0, Hard = 1, Soft = 2 };
/// Size of the shadow map: 512, 1024, 2048 or 4096 pixels square.
enum class LightShadowResolution : int32_t { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

class Light : public Behaviour {
public:
    /// Registers the class and its file fields.
    static void RegisterType(TypeRegistry& registry);
    Light();
    ~Light() override;

    LightType type() const { return m_type; }
    void SetType(LightType t) { m_type = t; }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float intensity() const { return m_intensity; }
    void SetIntensity(float i) { m_intensity = i; }
    /// Direction the light travels, in world space.
    Vector3 direction() const;

    LightShadows shadows() const { return m_shadows; }
    void SetShadows(LightShadows s) { m_shadows = s; }
    /// How much of the light a shadow takes away, 0..1 (clamped).
    float shadowStrength() const { return m_shadowStrength; }
    void SetShadowStrength(float s) { m_shadowStrength = Mathf::Clamp01(s); }
    LightShadowResolution shadowResolution() const { return m_shadowResolution; }
    void SetShadowResolution(LightShadowResolution r) { m_shadowResolution = r; }
    /// Depth offset, in world units along the light, that keeps lit surfaces from shadowing
    /// themselves (never negative).
    float shadowBias() const { return m_shadowBias; }
    void SetShadowBias(float b) { m_shadowBias = b > 0 ? b : 0; }
    /// Shadow map side in pixels for `shadowResolution`.
    int32_t shadowMapSize() const;

    /// The first enabled directional light on an active object, or none.
    static Light* mainDirectional();

private:
    LightType m_type = LightType::Directional;
    Color m_color = Color::white();
    float m_intensity = 1;
    LightShadows m_shadows = LightShadows::None;
    float m_shadowStrength = 1;
    LightShadowResolution m_shadowResolution = LightShadowResolution::Medium;
    float m_shadowBias = 0.05f;
};

} // namespace Engine
