/*
 * Describes the counter record for reflection in two separate calls: one fills the field list of
 * the record, the other adds its two enumerations to the type registry.
 */
#include "Brantel/GameStructure/Game/ObjectModel/CounterConfiguration.h"

#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::ObjectModel {

void CounterConfiguration::DescribeFields(Engine::RecordFields<CounterConfiguration>& fields)
{
    // Integer and float bounds and defaults are all listed whatever CounterType says, so a record
    // can carry both sets.
    fields.Field("Name", &CounterConfiguration::Name)
        .Field("CounterType", &CounterConfiguration::CounterType)
        .Field("IntMinimum", &CounterConfiguration::IntMinimum)
        .Field("FloatMinimum", &CounterConfiguration::FloatMinimum)
        .Field("IntMaximum", &CounterConfiguration::IntMaximum)
        .Field("FloatMaximum", &CounterConfiguration::FloatMaximum)
        .Field("IntDefault", &CounterConfiguration::IntDefault)
        .Field("FloatDefault", &CounterConfiguration::FloatDefault)
        .Field("Save", &CounterConfiguration::Save)
        .Field("SaveBest", &CounterConfiguration::SaveBest);
}

void CounterConfiguration::RegisterType(Engine::TypeRegistry& registry)
{
    // These strings are separate from the C++ identifiers: a new enumerator has no registered name
    // until a pair is added here.
    registry.Enum<CounterTypeEnum>("Brantel.GameStructure.Game.ObjectModel.CounterConfiguration.CounterTypeEnum",
                                   {{"Int", CounterTypeEnum::Int}, {"Float", CounterTypeEnum::Float}});
    registry.Enum<SaveType>("Brantel.GameStructure.Game.ObjectModel.CounterConfiguration.SaveType",
                            {{"None", SaveType::None}, {"Always", SaveType::Always}});
}

} // namespace Brantel::GameStructure::Game::ObjectModel
