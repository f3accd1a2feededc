/*
 * Keeps its own copy of a controller's parameters and a pointer to the current state, and moves
 * that state's time on each frame. Update leads to Advance, which adds the scaled time, fires the
 * events passed, then tests transitions against the parameters and takes at most one. Setters only
 * change parameter values, so transitions react at the next Advance. m_state points into the
 * controller's own list of states, so that list must not change while an Animator runs it. Event
 * receivers may call back into this class, so FireEvents checks the state again after each call.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimationEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine {

using PT = AnimatorController::ParameterType;
using CM = AnimatorController::ConditionMode;

void Animator::SetRuntimeAnimatorController(Ref<AnimatorController> controller)
{
    m_controller = controller;
    // With a controller given, clearing the flag makes Setup run again, which drops the old
    // parameter values and starts at the default state.
    m_setUp = false;
    Setup();
}

void Animator::Awake() { Setup(); }

void Animator::Setup()
{
    AnimatorController* c = m_controller.get();
    // Runs once per controller, so values set before Awake survive it. Without a controller the
    // flag stays false and a later call can still succeed.
    if (m_setUp || !c)
        return;
    m_setUp = true;
    m_params.clear();
    for (const auto& p : c->parameters)
        m_params[p.name] = Value{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    m_state = c->FindState(c->defaultState);
    m_time = 0;
}

Animator::Value* Animator::Param(const std::string& name, PT type)
{
    // A setter may be called before Awake, so the defaults are loaded first; otherwise Setup would
    // later overwrite the new value.
    Setup();
    auto it = m_params.find(name);
    if (it == m_params.end()) {
        Log::Warning(fmt::format("Animator on '{}': parameter '{}' does not exist",
                                 gameObject() ? gameObject()->name() : "", name));
        return nullptr;
    }
    // Numbers may be set through either kind, as designers mix them up.
    const bool compatible = it->second.type == type || ((type == PT::Float || type == PT::Int) &&
                                                        (it->second.type == PT::Float || it->second.type == PT::Int));
    return compatible ? &it->second : nullptr;
}

const Animator::Value* Animator::Param(const std::string& name) const
{
    auto it = m_params.find(name);
    return it == m_params.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(const std::string& name)
{
    if (Value* v = Param(name, PT::Trigger))
        v->b = true;
}
void Animator::ResetTrigger(const std::string& name)
{
    if (Value* v = Param(name, PT::Trigger))
        v->b = false;
}
void Animator::SetBool(const std::string& name, bool value)
{
    if (Value* v = Param(name, PT::Bool))
        v->b = value;
}
bool Animator::GetBool(const std::string& name) const
{
    const Value* v = Param(name);
    return v && v->b;
}
void Animator::SetInteger(const std::string& name, int32_t value)
{
    if (Value* v = Param(name, PT::Int)) {
        v->i = value;
        v->f = static_cast<float>(value);
    }
}
int32_t Animator::GetInteger(const std::string& name) const
{
    const Value* v = Param(name);
    return v ? (v->type == PT::Int ? v->i : static_cast<int32_t>(v->f)) : 0;
}
void Animator::SetFloat(const std::string& name, float value)
{
    // Both forms are stored, but the declared type picks the one that is read: 2.7 set on an Int
    // parameter stores i = 2, and GetFloat then returns 2.
    if (Value* v = Param(name, PT::Float)) {
        v->f = value;
        v->i = static_cast<int32_t>(value);
    }
}
float Animator::GetFloat(const std::string& name) const
{
    const Value* v = Param(name);
    return v ? (v->type == PT::Int ? static_cast<float>(v->i) : v->f) : 0;
}

void Animator::Play(const std::string& stateName, int32_t layer, float normalizedTime)
{
    (void)layer;
    Setup();
    const AnimatorController* c = m_controller.get();
    const AnimatorController::State* s = c ? c->FindState(stateName) : nullptr;
    if (!s) {
        Log::Warning(fmt::format("Animator on '{}': state '{}' could not be found",
                                 gameObject() ? gameObject()->name() : "", stateName));
        return;
    }
    Enter(s, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const
{
    (void)layer;
    AnimatorStateInfo info;
    if (!m_state)
        return info;
    info.name = m_state->name;
    info.length = m_state->length;
    info.loop = m_state->loop;
    // Not wrapped for loops: 5 seconds into a state of length 2 gives 2.5. A state without length
    // counts as finished, hence 1.
    info.normalizedTime = m_state->length > 0 ? m_time / m_state->length : 1;
    return info;
}

// Restarts the state even when it is already the current one. At time 0 the range (-1, 0] is
// fired, since the next range from Advance, (0, t], leaves out an event at exactly 0.
void Animator::Enter(const AnimatorController::State* state, float normalizedTime)
{
    m_state = state;
    m_time = normalizedTime * state->length;
    // Events exactly at the entry time belong to the new state.
    if (normalizedTime == 0)
        FireEvents(-1, 0);
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t, float normalized) const
{
    if (t.hasExitTime && normalized < t.exitTime)
        return false;
    if (!t.hasExitTime && t.conditions.empty())
        return false; // would fire every frame
    for (const auto& c : t.conditions) {
        const Value* v = Param(c.parameter);
        if (!v)
            return false;
        const float number = v->type == PT::Int ? static_cast<float>(v->i) : v->f;
        bool ok = false;
        switch (c.mode) {
        case CM::If:
            ok = v->b;
            break;
        case CM::IfNot:
            ok = !v->b;
            break;
        case CM::Greater:
            ok = number > c.threshold;
            break;
        case CM::Less:
            ok = number < c.threshold;
            break;
        case CM::Equals:
            // An Int parameter is compared with the threshold cut to a whole number, so a
            // threshold of 2.7 matches 2. Other types use an approximate test, as rounding makes
            // exact float equality fragile.
            ok = v->type == PT::Int ? v->i == static_cast<int32_t>(c.threshold)
                                    : Mathf::Approximately(number, c.threshold);
            break;
        case CM::NotEqual:
            ok = v->type == PT::Int ? v->i != static_cast<int32_t>(c.threshold)
                                    : !Mathf::Approximately(number, c.threshold);
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorController::Transition& t)
{
    for (const auto& c : t.conditions)
        if (auto it = m_params.find(c.parameter); it != m_params.end() && it->second.type == PT::Trigger)
            it->second.b = false;
}

void Animator::FireEvents(float from, float to)
{
    // Events in (from, to] of the current state, looping states wrapping around.
    const AnimatorController::State* s = m_state;
    if (!s)
        return;
    Ref<Animator> self(this);
    for (const auto& e : s->events) {
        bool due = false;
        if (s->loop && s->length > 0) {
            // Each pass of the loop through the event's time counts.
            const float first = std::ceil((from - e.time) / s->length);
            // With length 2, an event at 0.5 and the range (2.4, 2.6], first is ceil(0.95) = 1,
            // and pass 1 puts the event at 2.5, which fires. The clamp to 0 keeps out passes
            // before the state began.
            for (float k = std::max(first, 0.0f); e.time + k * s->length <= to; k += 1) {
                // With from at exactly 2.5, ceil still gives pass 1, which belongs to the step
                // before.
                if (e.time + k * s->length > from) {
                    AnimationEvents::Send(gameObject(), e.function, e.argument);
                    if (!self || m_state != s)
                        return;
                }
            }
            continue;
        }
        due = e.time > from && e.time <= to;
        if (due) {
            AnimationEvents::Send(gameObject(), e.function, e.argument);
            if (!self || m_state != s)
                return; // the receiver changed the state or destroyed us
        }
    }
}

void Animator::Advance(float seconds)
{
    Setup();
    if (!m_state || !m_controller)
        return;
    const float before = m_time;
    m_time += seconds * m_speed * m_state->speed;
    FireEvents(before, m_time);
    if (!m_state)
        return;
    // One transition per step, as each state gets at least a frame.
    const AnimatorController* c = m_controller.get();
    // Computed after the events, since a receiver may have called Play and changed both the state
    // and its time.
    const float normalized = m_state->length > 0 ? m_time / m_state->length : 1;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& t : c->transitions) {
            const bool fromHere = pass == 0 ? t.from == m_state->name : t.from.empty();
            // A transition from any state back into the current one needs a condition, or its exit
            // time alone would restart the state again and again.
            if (!fromHere || (pass == 1 && t.to == m_state->name && t.conditions.empty()))
                continue;
            if (!ConditionsHold(t, normalized))
                continue;
            // Cleared before Enter, whose events may set the same trigger anew for a later
            // transition.
            ConsumeTriggers(t);
            // The new state starts at 0, so time past the exit point is dropped.
            if (const AnimatorController::State* next = c->FindState(t.to))
                Enter(next, 0);
            return;
        }
}

void Animator::Update()
{
    if (m_controller)
        Advance(Time::deltaTime());
}

void Animator::RegisterType(TypeRegistry& registry)
{
    registry.Class<Animator, Behaviour>("Engine.Animator")
        .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController,
               &Animator::SetRuntimeAnimatorController)
        .Field("speed", &Animator::speed, &Animator::SetSpeed)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

} // namespace Engine
