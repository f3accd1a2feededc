#include "App/ClickObjectToChangeColor.h"

#include "App/MaterialCycle.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <string>

void ClickObjectToChangeColor::Start()
{
    rend = GetComponent<Engine::Renderer>();
    if (rend)
        rend->SetEnabled(true);
}

void ClickObjectToChangeColor::OnMouseDown()
{
    if (Engine::Input::GetMouseButtonDown(0))
        ChangeColor();
}

void ClickObjectToChangeColor::ChangeColor()
{
    if (materials.empty())
        return;
    index = NextMaterialIndex(index, static_cast<int32_t>(materials.size()));
    Engine::Log::Message(std::to_string(index));
    if (rend)
        rend->SetSharedMaterial(materials[static_cast<size_t>(index - 1)].get());
}

void ClickObjectToChangeColor::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<ClickObjectToChangeColor, Engine::MonoBehaviour>("ClickObjectToChangeColor")
        .Field("materials", &ClickObjectToChangeColor::materials)
        .Field("index", &ClickObjectToChangeColor::index)
        .Method("ChangeColor", &ClickObjectToChangeColor::ChangeColor);
}
