#pragma once
// Work done at most once per installation: the run is recorded as a flag in the preferences
// store, and may be held back until another run-once flag has been set.

#include "Brantel/GameObjects/Components/AbstractClasses/RunOnState.h"

#include <string>

namespace Brantel::GameObjects::Components::AbstractClasses {

class RunOnce : public RunOnState {
public:
    /// The preference flag that records the run.
    std::string Key;
    /// A flag that must already be set before this one may run; empty for none.
    std::string EnableAfterKey;

    void RunMethod() override;
    /// The single run's work.
    virtual void RunOnceMethod() = 0;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameObjects::Components::AbstractClasses
