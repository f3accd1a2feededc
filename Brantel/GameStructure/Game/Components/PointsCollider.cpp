/*
 * Adds a points amount to the player, the selected level or both when a contact is accepted, after
 * the base class has run its effects.
 */
#include "Brantel/GameStructure/Game/Components/PointsCollider.h"

#include "Brantel/GameStructure/GameManager.h"
#include "Brantel/GameStructure/Levels/ObjectModel/LevelGameItemManager.h"
#include "Brantel/GameStructure/Players/ObjectModel/Player.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Brantel::GameStructure::Game::Components {

void PointsCollider::EnterOccurred(Engine::GameObject* other)
{
    (void)other;
    Apply();
}

void PointsCollider::StayOccurred(Engine::GameObject* other)
{
    (void)other;
    Apply();
}

void PointsCollider::Apply()
{
    if (!GameManager::IsActive())
        return;
    GameManager* game = GameManager::Instance();
    // The two flags are independent, and the amount is not split: with a change of 5 and both
    // flags set, player and level are each given 5. A missing player does not stop the level from
    // getting its points.
    if (_changePlayerPoints)
        if (auto* player = game->Player())
            player->AddPoints(_pointsChange);
    // Levels() is tested first because Selected() is called through it.
    if (_changeLevelPoints && game->Levels())
        if (auto* level = game->Levels()->Selected())
            level->AddPoints(_pointsChange);
}

void PointsCollider::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<PointsCollider, GenericCollider>("Brantel.GameStructure.Game.Components.PointsCollider")
        .Field("_pointsChange", &PointsCollider::_pointsChange)
        .Field("_changePlayerPoints", &PointsCollider::_changePlayerPoints)
        .Field("_changeLevelPoints", &PointsCollider::_changeLevelPoints);
}

} // namespace Brantel::GameStructure::Game::Components
