#pragma once
// Award the current level's stars when its coins (StarsWonHandlerCoins) or its score
// (StarsWonHandlerScore) reach the star targets. Stars are only ever added.

#include "Brantel/GameStructure/Levels/Messages/LevelCoinsChangedMessage.h"
#include "Brantel/GameStructure/Levels/Messages/LevelScoreChangedMessage.h"
#include "Brantel/Messaging/Components/AbstractClasses/RunOnMessage.h"

#include <cstdint>

namespace Engine {
class TypeRegistry;
}

namespace Brantel::GameStructure::Levels::Components {

/// Adds to the level manager's current level every star whose target `value` reaches; the
/// targets are the level's own when `targetsFromLevel`, else `targets`.
void AwardStars(int32_t value, bool targetsFromLevel, const int32_t (&targets)[4]);

/// The targets both handlers share. (A base in the chain, not beside it: the registry reaches
/// fields through the component's own address.)
template <class TMessage>
class StarsWonHandler : public Messaging::Components::AbstractClasses::RunOnMessage<TMessage> {
public:
    /// Take the targets from the level's Star1Target to Star4Target instead of the fields below.
    bool TargetsFromLevelConfig = false;
    int32_t Target1Star = 10;
    int32_t Target2Stars = 20;
    int32_t Target3Stars = 30;
    int32_t Target4Stars = 40;

protected:
    void Award(int32_t value) const
    {
        const int32_t targets[4] = {Target1Star, Target2Stars, Target3Stars, Target4Stars};
        AwardStars(value, TargetsFromLevelConfig, targets);
    }
};

class StarsWonHandlerCoins : public StarsWonHandler<Messages::LevelCoinsChangedMessage> {
public:
    bool RunMethod(Messages::LevelCoinsChangedMessage* message) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

class StarsWonHandlerScore : public StarsWonHandler<Messages::LevelScoreChangedMessage> {
public:
    bool RunMethod(Messages::LevelScoreChangedMessage* message) override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

} // namespace Brantel::GameStructure::Levels::Components
