/*
 * Declares an action that combines the target resolution inherited from GameActionTarget with one
 * body type to apply to whatever that resolves to.
 */
#pragma once
// Changes the body type of the target's 2D rigid body.

#include "Brantel/GameStructure/Game/ObjectModel/AbstractClasses/GameActionTarget.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Brantel::GameStructure::Game::GameActions::Hierarchy {

class GameActionPhysics2DRigidbodyType : public ObjectModel::AbstractClasses::GameActionTarget {
public:
    Engine::RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(Engine::RigidbodyType2D value) { _bodyType = value; }

    void Execute(bool isStart) override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    // An action left at its defaults turns the target's body dynamic.
    Engine::RigidbodyType2D _bodyType = Engine::RigidbodyType2D::Dynamic;
};

} // namespace Brantel::GameStructure::Game::GameActions::Hierarchy
