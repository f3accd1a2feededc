/*
 * Turns new coin or score totals into stars for the current level. Each handler takes the amount
 * from its message and passes it through Award to AwardStars, which sets one bit for each target
 * reached. Both handlers write to the same star bits, so stars earned by either add up.
 */
#include "Brantel/GameStructure/Levels/Components/StarsWonHandlers.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/Level.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <array>

namespace Brantel::GameStructure::Levels::Components {

void AwardStars(int32_t value, bool targetsFromLevel, const int32_t (&targets)[4])
{
    LevelManager* levelManager = LevelManager::Instance();
    ObjectModel::Level* level = levelManager ? levelManager->Level() : nullptr;
    if (!level)
        return;
    // Both sources become floats so that one comparison serves the level's targets and the
    // component's whole numbers.
    const std::array<float, 4> limits =
        targetsFromLevel
            ? std::array<float, 4>{level->Star1Target, level->Star2Target, level->Star3Target, level->Star4Target}
            : std::array<float, 4>{static_cast<float>(targets[0]), static_cast<float>(targets[1]),
                                   static_cast<float>(targets[2]), static_cast<float>(targets[3])};
    // Each target is tested by itself, so they need not rise. With targets 10, 20, 30 and 40, a
    // value of 25 sets bits 1 and 2, giving 3 if no star was won before. Bits already set are kept
    // by the OR.
    for (size_t star = 0; star < limits.size(); ++star)
        if (static_cast<float>(value) >= limits[star])
            level->SetStarsWon(level->StarsWon() | (1 << star));
}

bool StarsWonHandlerCoins::RunMethod(Messages::LevelCoinsChangedMessage* message)
{
    // A null message awards nothing, yet the method still returns true.
    if (message)
        Award(message->NewCoins());
    return true;
}

bool StarsWonHandlerScore::RunMethod(Messages::LevelScoreChangedMessage* message)
{
    if (message)
        Award(message->NewScore());
    return true;
}

namespace {

// Registers the shared target fields for either handler, so a new target field has to be added in
// this one place.
template <class Handler>
void RegisterHandler(Engine::TypeRegistry& registry, const char* name)
{
    registry.Class<Handler, Engine::MonoBehaviour>(name)
        .Field("TargetsFromLevelConfig", &Handler::TargetsFromLevelConfig)
        .Field("Target1Star", &Handler::Target1Star)
        .Field("Target2Stars", &Handler::Target2Stars)
        .Field("Target3Stars", &Handler::Target3Stars)
        .Field("Target4Stars", &Handler::Target4Stars);
}

} // namespace

void StarsWonHandlerCoins::RegisterType(Engine::TypeRegistry& registry)
{
    RegisterHandler<StarsWonHandlerCoins>(registry, "Brantel.GameStructure.Levels.Components.StarsWonHandlerCoins");
}

void StarsWonHandlerScore::RegisterType(Engine::TypeRegistry& registry)
{
    RegisterHandler<StarsWonHandlerScore>(registry, "Brantel.GameStructure.Levels.Components.StarsWonHandlerScore");
}

} // namespace Brantel::GameStructure::Levels::Components
