/*
 * Logs a greeting at Start, then counts each Update until it asks the application to quit.
 */
#include "HelloCounter.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"

void HelloCounter::Start() { Engine::Log::Message(greeting); }

void HelloCounter::Update()
{
    // Counts before comparing, so frames = 3 quits on the third Update and 0 on the first.
    if (++m_counted >= frames)
        Engine::Application::Quit();
}

void HelloCounter::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<HelloCounter, Engine::MonoBehaviour>("HelloCounter")
        .Field("frames", &HelloCounter::frames)
        .Field("greeting", &HelloCounter::greeting);
}
