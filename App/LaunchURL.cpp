/*
 * Passes the URL field, as set on the component, to the application's opener when a button calls
 * urlLinkOrWeb.
 */
#include "App/LaunchURL.h"

#include "Engine/Core/Application.h"
#include "Engine/Reflection/TypeRegistry.h"

void LaunchURL::urlLinkOrWeb() { Engine::Application::OpenURL(URL); }

void LaunchURL::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<LaunchURL, Engine::MonoBehaviour>("LaunchURL")
        .Field("URL", &LaunchURL::URL)
        .Method("urlLinkOrWeb", &LaunchURL::urlLinkOrWeb);
}
