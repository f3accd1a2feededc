/*
 * Adds up frame time and, once the limit given by the derived class is reached, asks for the next
 * scene a single time. The accumulating and loading live in the base; the derived classes supply
 * only a number.
 */
#include "App/TimerChangeScene.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"

void TimerChangeSceneBase::Update()
{
    // The timer is a registered field, so a preset value shortens the wait: 2F starting from 1.5
    // loads after half a second.
    timer += Engine::Time::deltaTime();
    // The load happens at the end of the frame; asking again in the frames a slow load may
    // take would only repeat the request.
    if (timer >= TimeLimit() && !m_loadRequested) {
        m_loadRequested = true;
        Engine::SceneManager::LoadScene(sceneName);
    }
}

void TimerChangeSceneBase::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<TimerChangeSceneBase, Engine::MonoBehaviour>("TimerChangeSceneBase")
        .Field("sceneName", &TimerChangeSceneBase::sceneName)
        .Field("timer", &TimerChangeSceneBase::timer);
    // Each limit is a type of its own, so a new alias needs its own line here, below the base.
    registry.Class<TimerChangeScene2F, TimerChangeSceneBase>("TimerChangeScene2F");
    registry.Class<TimerChangeScene3F, TimerChangeSceneBase>("TimerChangeScene3F");
    registry.Class<TimerChangeScene4F, TimerChangeSceneBase>("TimerChangeScene4F");
    registry.Class<TimerChangeScene5F, TimerChangeSceneBase>("TimerChangeScene5F");
    registry.Class<TimerChangeScene6F, TimerChangeSceneBase>("TimerChangeScene6F");
    registry.Class<TimerChangeScene8F, TimerChangeSceneBase>("TimerChangeScene8F");
    registry.Class<TimerChangeScene10F, TimerChangeSceneBase>("TimerChangeScene10F");
}
