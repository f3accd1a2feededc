/*
 * Rolls a ball forward along z and steers it between lanes across x. Start picks the lane nearest
 * to the ball; after that, input only changes the target lane through Steer, and Update moves x
 * towards that lane's centre at a limited speed. Input is read before the move, so a lane chosen
 * this frame already counts in it.
 */
#include "RollingBall.h"

#include "Brantel/GameStructure/Levels/LevelManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace LaneBall {

namespace {

using Brantel::GameStructure::Levels::LevelManager;

} // namespace

void RollingBall::Start()
{
    // Start in the lane nearest to where the designer put the ball.
    const float x = transform()->position().x;
    // The inverse of LaneX, so laneWidth must not be zero: with 3 lanes 2 wide, x = 1.8 gives 0.9
    // + 1 = 1.9, lane 2.
    const float fromLeft = x / laneWidth + static_cast<float>(laneCount - 1) * 0.5f;
    // The max keeps the upper bound from going below 0, which std::clamp does not allow.
    m_targetLane = std::clamp(static_cast<int32_t>(std::lround(fromLeft)), 0, std::max(0, laneCount - 1));
}

float RollingBall::LaneX(int32_t lane) const
{
    return (static_cast<float>(lane) - static_cast<float>(laneCount - 1) * 0.5f) * laneWidth;
}

void RollingBall::Steer(int32_t direction)
{
    m_targetLane = std::clamp(m_targetLane + direction, 0, std::max(0, laneCount - 1));
}

bool RollingBall::CanMove() const
{
    // Without a level manager (a showcase scene) the ball always rolls.
    const LevelManager* level = LevelManager::Instance();
    return !level || level->IsLevelRunning();
}

void RollingBall::ReadKeys()
{
    using Engine::Input;
    using Engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::A))
        Steer(-1);
    if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::D))
        Steer(+1);
}

void RollingBall::ReadPointer()
{
    using Engine::Input;
    const Engine::Vector3 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        // A press that begins over interactive UI is ignored until the next press.
        m_pressing = !Engine::EventSystem::IsPointerOverInteractiveUi(Engine::Vector2(pointer.x, pointer.y));
        m_dragged = false;
        m_pressX = m_dragAnchorX = pointer.x;
    }
    if (!m_pressing)
        return;
    if (dragLaneDistance > 0) {
        // With a distance of 80, a press at 100 dragged to 270 steers twice and moves the anchor
        // to 260; the 10 left over count towards the next lane.
        while (pointer.x - m_dragAnchorX >= dragLaneDistance) {
            Steer(+1);
            m_dragAnchorX += dragLaneDistance;
            m_dragged = true;
        }
        while (m_dragAnchorX - pointer.x >= dragLaneDistance) {
            Steer(-1);
            m_dragAnchorX -= dragLaneDistance;
            m_dragged = true;
        }
    }
    // Measured from the press, not the anchor; once past the slop the press can no longer be a
    // tap, even if the pointer comes back.
    if (std::fabs(pointer.x - m_pressX) > tapSlop)
        m_dragged = true;
    if (Input::GetMouseButtonUp(0)) {
        if (!m_dragged)
            Steer(pointer.x < static_cast<float>(Engine::Screen::width()) * 0.5f ? -1 : +1);
        m_pressing = false;
    }
}

void RollingBall::Update()
{
    if (!CanMove()) {
        // A press held while stopped does not act when the ball rolls again.
        m_pressing = false;
        return;
    }
    ReadKeys();
    ReadPointer();

    const float dt = Engine::Time::deltaTime();
    Engine::Vector3 position = transform()->position();
    const float goal = LaneX(m_targetLane);
    const float step = steerSpeed * dt;
    // Lands on the goal when within one step, so the ball does not swing past it.
    position.x = std::fabs(goal - position.x) <= step ? goal : position.x + std::copysign(step, goal - position.x);
    const float forward = forwardSpeed * dt;
    position.z += forward;
    transform()->SetPosition(position);

    if (Engine::Transform* part = rollingPart.get(); part && radius > 0) {
        // Distance over radius is the angle in radians: 0.1 at radius 0.5 is 0.2, about 11.46
        // degrees.
        m_rolled = std::fmod(m_rolled + forward / radius * 57.29578f, 360.0f);
        part->SetLocalEulerAngles(Engine::Vector3(m_rolled, 0, 0));
    }
}

void RollingBall::RegisterType(Engine::TypeRegistry& registry)
{
    registry.Class<RollingBall, Engine::MonoBehaviour>("LaneBall.RollingBall")
        .Field("forwardSpeed", &RollingBall::forwardSpeed)
        .Field("steerSpeed", &RollingBall::steerSpeed)
        .Field("laneWidth", &RollingBall::laneWidth)
        .Field("laneCount", &RollingBall::laneCount)
        .Field("dragLaneDistance", &RollingBall::dragLaneDistance)
        .Field("tapSlop", &RollingBall::tapSlop)
        .Field("rollingPart", &RollingBall::rollingPart)
        .Field("radius", &RollingBall::radius);
}

} // namespace LaneBall
