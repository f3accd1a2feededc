#pragma once
// A light. Only directional lights are drawn: light travels along the object's forward axis.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"

namespace Engine {

enum class LightType : int32_t { Spot = 0, Directional = 1, Point = 2 };

class Light : public Behaviour {
public:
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

    /// The first enabled directional light on an active object, or none.
    static Light* mainDirectional();

private:
    LightType m_type = LightType::Directional;
    Color m_color = Color::white();
    float m_intensity = 1;
};

} // namespace Engine
