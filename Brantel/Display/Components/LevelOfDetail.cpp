/*
 * Repeatedly measures the distance to a viewer and leaves at most one entry's target switched on
 * by it. Start launches CheckRoutine, which makes its first check before any wait and passes each
 * distance to ApplyDistance.
 */
#include "Brantel/Display/Components/LevelOfDetail.h"

#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::Display::Components {

void LevelOfDetail::Start() { StartCoroutine(CheckRoutine()); }

Engine::Coroutine LevelOfDetail::CheckRoutine()
{
    while (true) {
        if (Engine::GameObject* viewer = DistanceFrom.get())
            ApplyDistance(glm::distance(viewer->transform()->position(), transform()->position()));
        // A zero interval would check in a loop without ever letting the frame end.
        if (CheckInterval > 0)
            co_await Engine::WaitForSeconds(CheckInterval);
        else
            co_await Engine::NextFrame();
    }
}

void LevelOfDetail::ApplyDistance(float distance)
{
    const LevelOfDetailEntry* chosen = nullptr;
    // The first match wins, so the order of entries matters, and the comparison is strict. With
    // cut-offs 10 and 50, distance 9 picks the first entry, 10 the second, and 50 none.
    for (const LevelOfDetailEntry& entry : LevelOfDetailEntries)
        if (entry.CutOffDistance > distance) {
            chosen = &entry;
            break;
        }
    if (!chosen && !DisableOutOfBounds)
        return;
    for (const LevelOfDetailEntry& entry : LevelOfDetailEntries)
        if (Engine::GameObject* target = entry.Target.get(); target && &entry != chosen)
            target->SetActive(false);
    // Activation comes last, so an object that is the target of several entries ends up active if
    // one of them is chosen.
    if (chosen && chosen->Target)
        chosen->Target->SetActive(true);
}

void LevelOfDetail::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<LevelOfDetail, Engine::MonoBehaviour>("Brantel.Display.Components.LevelOfDetail")
        .Field("LevelOfDetailEntries", &LevelOfDetail::LevelOfDetailEntries)
        .Field("DistanceFrom", &LevelOfDetail::DistanceFrom)
        .Field("DisableOutOfBounds", &LevelOfDetail::DisableOutOfBounds)
        .Field("CheckInterval", &LevelOfDetail::CheckInterval);
}

} // namespace Brantel::Display::Components
