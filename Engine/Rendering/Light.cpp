/*
 * Keeps each Light in an instance list from its constructor to its destructor, and searches that
 * list on demand for the main directional light. The type registration pairs field names with
 * getters and setters, so values written through it meet the same limits on shadow strength and
 * bias as values set from code.
 */
#include "Engine/Rendering/Light.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/InstanceList.h"
#include "Engine/Core/Transform.h"

#include <algorithm>

namespace Engine {

Light::Light() { InstanceList<Light>::Add(this); }
Light::~Light() { InstanceList<Light>::Remove(this); }

Vector3 Light::direction() const { return transform()->forward(); }

int32_t Light::shadowMapSize() const
{
    // The enum can hold a number outside its four names, and a negative or very large shift would
    // be undefined, hence the clamp. High (2) gives 512 << 2 = 2048.
    const int32_t step = std::clamp(static_cast<int32_t>(m_shadowResolution), 0, 3);
    return 512 << step;
}

Light* Light::mainDirectional()
{
    // With several candidates the list order decides. Nothing is cached, so enabling or disabling
    // a light can change the answer at the next call.
    for (Light* l : InstanceList<Light>::All())
        if (l->type() == LightType::Directional && l->isActiveAndEnabled())
            return l;
    return nullptr;
}

void Light::RegisterType(TypeRegistry& registry)
{
    registry.Enum<LightType>(
        "Engine.LightType",
        {{"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}});
    registry.Enum<LightShadows>(
        "Engine.LightShadows",
        {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
    registry.Enum<LightShadowResolution>("Engine.LightShadowResolution",
                                         {{"Low", LightShadowResolution::Low},
                                          {"Medium", LightShadowResolution::Medium},
                                          {"High", LightShadowResolution::High},
                                          {"VeryHigh", LightShadowResolution::VeryHigh}});
    registry.Class<Light, Behaviour>("Engine.Light")
        .Field("type", &Light::type, &Light::SetType)
        .Field("color", &Light::color, &Light::SetColor)
        .Field("intensity", &Light::intensity, &Light::SetIntensity)
        .Field("shadows", &Light::shadows, &Light::SetShadows)
        .Field("shadowStrength", &Light::shadowStrength, &Light::SetShadowStrength)
        .Field("shadowResolution", &Light::shadowResolution, &Light::SetShadowResolution)
        .Field("shadowBias", &Light::shadowBias, &Light::SetShadowBias);
}

} // namespace Engine
