#pragma once
// Shows one of several objects by the distance from a viewer: the first entry whose cut-off is
// beyond that distance. Checked at an interval, not every frame.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/FieldInfo.h"

#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::Display::Components {

struct LevelOfDetailEntry {
    Engine::Ref<Engine::GameObject> Target;
    /// Distances below this (and not below an earlier entry's) show Target.
    float CutOffDistance = 0;

    static void DescribeFields(Engine::RecordFields<LevelOfDetailEntry>& fields)
    {
        fields.Field("Target", &LevelOfDetailEntry::Target)
            .Field("CutOffDistance", &LevelOfDetailEntry::CutOffDistance);
    }
};

class LevelOfDetail : public Engine::MonoBehaviour {
public:
    /// In increasing order of cut-off distance.
    std::vector<LevelOfDetailEntry> LevelOfDetailEntries;
    /// The viewer; none: nothing is switched.
    Engine::Ref<Engine::GameObject> DistanceFrom;
    /// Beyond the last cut-off, hide every target (otherwise they stay as they are).
    bool DisableOutOfBounds = false;
    /// Seconds of game time between checks.
    float CheckInterval = 1;

    void Start() override;

    /// Applies the entries for one distance.
    void ApplyDistance(float distance);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Coroutine CheckRoutine();
};

} // namespace Brantel::Display::Components
