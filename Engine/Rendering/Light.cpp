#include "Engine/Rendering/Light.h"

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

} // namespace Engine
