#pragma once
// The ball of the lane game: rolls forward along +z while the level runs and changes lanes when
// the player steers. Steering: the arrow keys or A/D; a drag across the screen (one lane per
// `dragLaneDistance` pixels); a tap on the left or right half of the screen. Presses that start on
// an interactive UI element (the pause button) do not steer. Lanes are centred on x = 0.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"

namespace Engine {
class TypeRegistry;
}

namespace LaneBall {

class RollingBall : public Engine::MonoBehaviour {
public:
    /// designer: world units per second along the lane.
    float forwardSpeed = 6;
    /// designer: world units per second sideways while changing lane.
    float steerSpeed = 12;
    /// designer: distance between lane centres, and how many lanes there are.
    float laneWidth = 1.6f;
    int32_t laneCount = 3;
    /// designer: pixels of horizontal drag per lane change.
    float dragLaneDistance = 60;
    /// designer: a press that moves no more than this many pixels is a tap.
    float tapSlop = 12;
    /// designer: the part turned as the ball rolls (its mesh), none to keep it still.
    Engine::Ref<Engine::Transform> rollingPart;
    /// designer: the ball's radius, for the rolling turn.
    float radius = 0.4f;

    void Start() override;
    void Update() override;

    /// Lane the ball is heading for, 0 the leftmost.
    int32_t targetLane() const { return m_targetLane; }
    /// Moves the target one lane left (-1) or right (+1), within the lanes.
    void Steer(int32_t direction);
    /// The x of a lane's centre.
    float LaneX(int32_t lane) const;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ReadKeys();
    void ReadPointer();
    bool CanMove() const;

    int32_t m_targetLane = 0;
    bool m_pressing = false;
    bool m_dragged = false;
    float m_pressX = 0;
    float m_dragAnchorX = 0;
    float m_rolled = 0;
};

} // namespace LaneBall
