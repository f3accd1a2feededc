/*
 * Runs a list of action references at a chosen moment: on enable, on start, or when ExecuteActions
 * is called. The list has to be initialised with this component as owner before it runs, so both
 * engine callbacks go through InitialiseOnce, and m_initialised keeps the second from repeating
 * the work.
 */
#include "Brantel/GameStructure/Game/Components/RunGameActions.h"

#include "Brantel/GameStructure/Game/ObjectModel/GameActionHelper.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::Components {

using ObjectModel::GameActionHelper;

void RunGameActions::OnEnable()
{
    // In OnEnable mode the list runs at every enable, not just the first.
    if (_automaticallyRun != AutomaticallyRunEnum::OnEnable)
        return;
    // The first enable comes before Start: initialise here so that the first run already has
    // its owner, its delays and its counters.
    InitialiseOnce();
    GameActionHelper::ExecuteGameActions(_actionReferences, false);
}

void RunGameActions::Start()
{
    // Needed in every mode: with Never, this is what prepares the list for a later ExecuteActions
    // call, which does not initialise it.
    InitialiseOnce();
    if (_automaticallyRun == AutomaticallyRunEnum::OnStart)
        GameActionHelper::ExecuteGameActions(_actionReferences, false);
}

void RunGameActions::ExecuteActions() { GameActionHelper::ExecuteGameActions(_actionReferences, false); }

void RunGameActions::InitialiseOnce()
{
    if (m_initialised)
        return;
    // Set before the helper is called, so a nested call would return at the test above.
    m_initialised = true;
    GameActionHelper::InitialiseGameActions(_actionReferences, this);
}

void RunGameActions::RegisterType(Engine::TypeRegistry& registry)
{
    using Mode = AutomaticallyRunEnum;
    registry.Enum<Mode>("Brantel.GameStructure.Game.Components.RunGameActions.AutomaticallyRunEnum",
                        {{"Never", Mode::Never}, {"OnStart", Mode::OnStart}, {"OnEnable", Mode::OnEnable}});
    registry.Class<RunGameActions, Engine::MonoBehaviour>("Brantel.GameStructure.Game.Components.RunGameActions")
        .Field("_automaticallyRun", &RunGameActions::_automaticallyRun)
        .Field("_actionReferences", &RunGameActions::_actionReferences)
        .Method("ExecuteActions", &RunGameActions::ExecuteActions);
}

} // namespace Brantel::GameStructure::Game::Components
