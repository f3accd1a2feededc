#include "Engine/Rendering/Light.h"
#include "Engine/Reflection/TypeRegistry.h"

#include "Engine/Core/InstanceList.h"
#include "Engine/Core/Transform.h"

namespace Engine {

Light::Light() { InstanceList<Light>::Add(this); }
Light::~Light() { InstanceList<Light>::Remove(this); }

Vector3 Light::direction() const { return transform()->forward(); }

Light* Light::mainDirectional()
{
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
    registry.Class<Light, Behaviour>("Engine.Light")
        .Field("type", &Light::type, &Light::SetType)
        .Field("color", &Light::color, &Light::SetColor)
        .Field("intensity", &Light::intensity, &Light::SetIntensity);
}

} // namespace Engine
