/*
 * Flips the active flag of the assigned panel on each button call, so one button both opens and
 * closes it.
 */
#include "App/Open_Panel.h"

#include "Engine/Reflection/TypeRegistry.h"

void Open_Panel::OpenPanel()
{
    if (Panel)
        Panel->SetActive(!Panel->activeSelf());
}

void Open_Panel::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<Open_Panel, Engine::MonoBehaviour>("Open_Panel")
        .Field("Panel", &Open_Panel::Panel)
        .Method("OpenPanel", &Open_Panel::OpenPanel);
}
