#pragma once
// A soft shadow on the floor under a model: the object this sits on (a flat, blended disc) and
// the floor object are put at the height of the model's lowest reach, and the disc follows the
// model about, growing paler and wider as the model is lifted away from it. Where the renderer
// draws the light's own cast shadow the disc hides, so the model is not shadowed twice.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"

namespace Engine {
class TypeRegistry;
}

class ShadowUnderModel : public Engine::MonoBehaviour {
public:
    /// designer: the model's main part (its lifting limits are read from it).
    Engine::Ref<Engine::GameObject> model;
    /// designer: the floor, moved to the same height (optional).
    Engine::Ref<Engine::GameObject> floor;
    /// designer: the disc's opacity when the model rests on the floor, and at the top.
    float restingAlpha = 0.55f;
    float liftedAlpha = 0.2f;

    void Start() override;
    void LateUpdate() override;
    /// Height of the floor in the world.
    float floorHeight() const { return m_floor; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float m_floor = 0;
    float m_bottom = 0; // the model's lowest point below its pivot
    float m_low = 0, m_high = 0;
    float m_size = 1;
};
