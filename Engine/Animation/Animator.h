#pragma once
// Runs an animator controller on its object: parameters, the current state and its time, the
// controller's transitions (checked every frame, in file order, from the current state first
// and then from any state; a trigger is used up by the transition it fires), and the state's
// animation events, each called once when the state's time passes it (again on each loop).

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Behaviour.h"

#include <string>
#include <unordered_map>

namespace Engine {

class TypeRegistry;

struct AnimatorStateInfo {
    std::string name;
    /// Time in the state divided by its length (past 1 for a state that has ended or looped).
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Behaviour {
public:
    Ref<AnimatorController> runtimeAnimatorController() const { return m_controller; }
    /// Sets the controller and starts its default state with its parameter defaults.
    void SetRuntimeAnimatorController(Ref<AnimatorController> controller);
    float speed() const { return m_speed; }
    void SetSpeed(float s) { m_speed = s; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int32_t value);
    int32_t GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    /// Jumps to a state (its events from `normalizedTime` on); an unknown state is logged.
    void Play(const std::string& stateName, int32_t layer = -1, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer = 0) const;

    /// Advances by `seconds` (times the speed and the state's speed), firing events and
    /// transitions on the way. Update calls it with the frame's game time.
    void Advance(float seconds);
    void Update() override;
    void Awake() override;

    static void RegisterType(TypeRegistry& registry);

private:
    struct Value {
        AnimatorController::ParameterType type;
        float f = 0;
        int32_t i = 0;
        bool b = false;
    };
    Value* Param(const std::string& name, AnimatorController::ParameterType type);
    const Value* Param(const std::string& name) const;
    bool ConditionsHold(const AnimatorController::Transition& t, float normalized) const;
    void ConsumeTriggers(const AnimatorController::Transition& t);
    void Enter(const AnimatorController::State* state, float normalizedTime);
    void FireEvents(float from, float to);
    void Setup();

    Ref<AnimatorController> m_controller;
    float m_speed = 1;
    std::unordered_map<std::string, Value> m_params;
    const AnimatorController::State* m_state = nullptr;
    float m_time = 0;
    bool m_setUp = false;
};

} // namespace Engine
