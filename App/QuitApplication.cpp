/*
 * Gives a button's click a registered method that passes the request to quit on to the
 * application.
 */
#include "App/QuitApplication.h"

#include "Engine/Core/Application.h"
#include "Engine/Reflection/TypeRegistry.h"

void QuitApplication::quit() { Engine::Application::Quit(); }

void QuitApplication::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<QuitApplication, Engine::MonoBehaviour>("QuitApplication").Method("quit", &QuitApplication::quit);
}
