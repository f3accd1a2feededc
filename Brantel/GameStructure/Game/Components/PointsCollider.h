/*
 * Holds the amount and the two switches that decide who receives it, and hooks into the enter and
 * stay steps of GenericCollider. Exit contacts change no points.
 */
#pragma once
// An older contact component that adds points to the player and the selected level.

#include "Brantel/GameStructure/Game/Components/GenericCollider.h"

#include <cstdint>

namespace Brantel::GameStructure::Game::Components {

class PointsCollider : public GenericCollider {
public:
    int32_t PointsChange() const { return _pointsChange; }
    void SetPointsChange(int32_t value) { _pointsChange = value; }
    bool ChangePlayerPoints() const { return _changePlayerPoints; }
    void SetChangePlayerPoints(bool value) { _changePlayerPoints = value; }
    bool ChangeLevelPoints() const { return _changeLevelPoints; }
    void SetChangeLevelPoints(bool value) { _changeLevelPoints = value; }

    void EnterOccurred(Engine::GameObject* other) override;
    void StayOccurred(Engine::GameObject* other) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Apply();

    // Added once per accepted enter or stay, so a lasting contact can add it repeatedly.
    int32_t _pointsChange = 1;
    // With this and the level flag both off, a contact still runs the generic effects but adds no
    // points.
    bool _changePlayerPoints = true;
    bool _changeLevelPoints = true;
};

} // namespace Brantel::GameStructure::Game::Components
