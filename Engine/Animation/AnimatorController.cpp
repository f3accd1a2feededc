/*
 * Turns controller JSON into an AnimatorController. LoadResource reads the file and hands its text
 * to FromJson, which fills parameters, then states, then transitions, and picks the default state
 * last. The order matters, as transitions are checked by name against the first two lists. A bad
 * entry is logged and dropped while loading goes on; FromJson gives null only for text that is not
 * JSON or whose root is not an object. Reader holds the typed field checks and the source name
 * used in the messages.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Engine {

namespace {

using nlohmann::json;

// Fetches typed members of a JSON object. A false result tells the caller to drop the entry, and
// the reason has been logged by then; an absent optional member is a success that leaves `out` at
// the caller's default.
class Reader {
public:
    explicit Reader(std::string source) : m_source(std::move(source)) {}
    void Fail(const std::string& path, const std::string& what) const
    {
        Log::Error(fmt::format("Animator controller {}: {}: {}", m_source, path, what));
    }
    bool String(const json& j, const char* key, const std::string& path, std::string& out, bool required = true) const
    {
        if (!j.contains(key)) {
            if (required)
                Fail(path, fmt::format("'{}' is missing", key));
            return !required;
        }
        if (!j[key].is_string()) {
            Fail(path + "/" + key, "expected a string");
            return false;
        }
        out = j[key].get<std::string>();
        return true;
    }
    bool Number(const json& j, const char* key, const std::string& path, float& out) const
    {
        if (!j.contains(key))
            return true;
        if (!j[key].is_number()) {
            Fail(path + "/" + key, "expected a number");
            return false;
        }
        out = j[key].get<float>();
        return true;
    }
    bool Bool(const json& j, const char* key, const std::string& path, bool& out) const
    {
        if (!j.contains(key))
            return true;
        if (!j[key].is_boolean()) {
            Fail(path + "/" + key, "expected true or false");
            return false;
        }
        out = j[key].get<bool>();
        return true;
    }

private:
    std::string m_source;
};

// Names must match exactly, including case; for an unknown one `out` is left as it was.
bool ParameterTypeFromName(const std::string& name, AnimatorController::ParameterType& out)
{
    using T = AnimatorController::ParameterType;
    if (name == "Float")
        out = T::Float;
    else if (name == "Int")
        out = T::Int;
    else if (name == "Bool")
        out = T::Bool;
    else if (name == "Trigger")
        out = T::Trigger;
    else
        return false;
    return true;
}

bool ModeFromName(const std::string& name, AnimatorController::ConditionMode& out)
{
    using M = AnimatorController::ConditionMode;
    if (name == "If")
        out = M::If;
    else if (name == "IfNot")
        out = M::IfNot;
    else if (name == "Greater")
        out = M::Greater;
    else if (name == "Less")
        out = M::Less;
    else if (name == "Equals")
        out = M::Equals;
    else if (name == "NotEqual")
        out = M::NotEqual;
    else
        return false;
    return true;
}

} // namespace

// The first of several states with the same name wins. The pointer leads into `states`, so adding
// a state may invalidate it.
const AnimatorController::State* AnimatorController::FindState(const std::string& name) const
{
    for (const State& s : states)
        if (s.name == name)
            return &s;
    return nullptr;
}

// Null tells FromJson that a condition names an undeclared parameter.
const AnimatorController::Parameter* AnimatorController::FindParameter(const std::string& name) const
{
    for (const Parameter& p : parameters)
        if (p.name == name)
            return &p;
    return nullptr;
}

std::unique_ptr<AnimatorController> AnimatorController::FromJson(const std::string& text, const std::string& source)
{
    json root;
    try {
        // parse throws on malformed text; catching it here turns a bad file into a logged null
        // instead of an exception in the loader.
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        Log::Error(fmt::format("Animator controller {}: not JSON: {}", source, e.what()));
        return nullptr;
    }
    Reader r(source);
    if (!root.is_object()) {
        r.Fail("", "expected an object");
        return nullptr;
    }
    auto controller = std::make_unique<AnimatorController>();
    // Null means there is nothing to read: silently for an absent key, with a log line for a value
    // of the wrong kind. The pointer leads into `root`, which outlives its uses.
    auto list = [&](const char* key) -> const json* {
        if (!root.contains(key))
            return nullptr;
        if (!root[key].is_array()) {
            r.Fail(std::string("/") + key, "expected an array");
            return nullptr;
        }
        return &root[key];
    };

    if (const json* params = list("parameters"))
        for (size_t i = 0; i < params->size(); ++i) {
            const json& p = (*params)[i];
            const std::string path = fmt::format("/parameters/{}", i);
            Parameter param;
            // Stands when the entry gives no type.
            std::string type = "Float";
            if (!p.is_object() || !r.String(p, "name", path, param.name) || !r.String(p, "type", path, type, false))
                continue;
            if (!ParameterTypeFromName(type, param.type)) {
                r.Fail(path + "/type", fmt::format("unknown parameter type '{}'", type));
                continue;
            }
            // A number fills both numeric defaults, so 2.7 gives 2.7 and 2, and the Animator reads
            // the one its type needs. A default of the wrong kind is logged, yet the parameter is
            // kept with 0 and false, as dropping it would also drop the transitions that test it.
            if (p.contains("default")) {
                const json& d = p["default"];
                if (d.is_boolean())
                    param.defaultBool = d.get<bool>();
                else if (d.is_number()) {
                    param.defaultFloat = d.get<float>();
                    param.defaultInt = d.is_number_integer() ? d.get<int32_t>() : static_cast<int32_t>(d.get<float>());
                } else {
                    r.Fail(path + "/default", "expected a number or true/false");
                }
            }
            controller->parameters.push_back(std::move(param));
        }

    if (const json* states = list("states"))
        for (size_t i = 0; i < states->size(); ++i) {
            const json& s = (*states)[i];
            const std::string path = fmt::format("/states/{}", i);
            State state;
            if (!s.is_object() || !r.String(s, "name", path, state.name) ||
                !r.Number(s, "length", path, state.length) || !r.Bool(s, "loop", path, state.loop) ||
                !r.Number(s, "speed", path, state.speed))
                continue;
            // Zero is allowed: the Animator divides by the length only when it is above 0.
            if (state.length < 0) {
                r.Fail(path + "/length", "a length cannot be negative");
                continue;
            }
            // A bad event is left out alone; its state is still added.
            if (s.contains("events") && s["events"].is_array())
                for (size_t k = 0; k < s["events"].size(); ++k) {
                    const json& e = s["events"][k];
                    const std::string epath = fmt::format("{}/events/{}", path, k);
                    Event ev;
                    if (!e.is_object() || !r.String(e, "function", epath, ev.function) ||
                        !r.Number(e, "time", epath, ev.time))
                        continue;
                    if (e.contains("argument")) {
                        const json& a = e["argument"];
                        // Whole numbers are tested before numbers in general, because is_number is
                        // true for both: 2 becomes an int and 2.5 a float.
                        if (a.is_boolean())
                            ev.argument = a.get<bool>();
                        else if (a.is_number_integer())
                            ev.argument = a.get<int32_t>();
                        else if (a.is_number())
                            ev.argument = a.get<float>();
                        else if (a.is_string())
                            ev.argument = a.get<std::string>();
                        else {
                            r.Fail(epath + "/argument", "expected a bool, number or string");
                            continue;
                        }
                    }
                    state.events.push_back(std::move(ev));
                }
            controller->states.push_back(std::move(state));
        }

    if (const json* transitions = list("transitions"))
        for (size_t i = 0; i < transitions->size(); ++i) {
            const json& t = (*transitions)[i];
            const std::string path = fmt::format("/transitions/{}", i);
            Transition tr;
            if (!t.is_object() || !r.String(t, "from", path, tr.from) || !r.String(t, "to", path, tr.to) ||
                !r.Bool(t, "hasExitTime", path, tr.hasExitTime) || !r.Number(t, "exitTime", path, tr.exitTime))
                continue;
            // Stored as empty, the form the Animator tests for. This comes before the name check,
            // which would otherwise look for a state called Any.
            if (tr.from == "Any")
                tr.from.clear();
            // Both ends must exist, as the Animator finds them by name at run time. If both are
            // missing, the message names `to`.
            if (!controller->FindState(tr.to) || (!tr.from.empty() && !controller->FindState(tr.from))) {
                r.Fail(path, fmt::format("no state '{}'", controller->FindState(tr.to) ? tr.from : tr.to));
                continue;
            }
            // Turns false at the first bad condition, and the whole transition is then dropped.
            bool ok = true;
            if (t.contains("conditions") && t["conditions"].is_array())
                for (size_t k = 0; k < t["conditions"].size(); ++k) {
                    const json& c = t["conditions"][k];
                    const std::string cpath = fmt::format("{}/conditions/{}", path, k);
                    Condition cond;
                    // A condition that gives only a parameter is read as If, which suits a trigger
                    // or a bool.
                    std::string mode = "If";
                    if (!c.is_object() || !r.String(c, "parameter", cpath, cond.parameter) ||
                        !r.String(c, "mode", cpath, mode, false) || !r.Number(c, "threshold", cpath, cond.threshold)) {
                        ok = false;
                        break;
                    }
                    if (!ModeFromName(mode, cond.mode)) {
                        r.Fail(cpath + "/mode", fmt::format("unknown condition mode '{}'", mode));
                        ok = false;
                        break;
                    }
                    if (!controller->FindParameter(cond.parameter)) {
                        r.Fail(cpath + "/parameter", fmt::format("no parameter '{}'", cond.parameter));
                        ok = false;
                        break;
                    }
                    tr.conditions.push_back(std::move(cond));
                }
            // A transition missing one of its conditions would fire when it should not.
            if (ok)
                controller->transitions.push_back(std::move(tr));
        }

    if (root.contains("defaultState") && root["defaultState"].is_string())
        controller->defaultState = root["defaultState"].get<std::string>();
    // Without a usable name the first state becomes the default; a name that matches no state is
    // logged before it is replaced. With no states at all the name ends up empty, and the Animator
    // then has no current state.
    if (controller->defaultState.empty() && !controller->states.empty())
        controller->defaultState = controller->states.front().name;
    else if (!controller->defaultState.empty() && !controller->FindState(controller->defaultState)) {
        r.Fail("/defaultState", fmt::format("no state '{}'", controller->defaultState));
        controller->defaultState = controller->states.empty() ? "" : controller->states.front().name;
    }
    return controller;
}

Object* AnimatorController::LoadResource(const std::string& file, const std::string& resourcePath)
{
    Runtime* rt = Runtime::Current();
    std::ifstream in(file, std::ios::binary);
    // The runtime is needed at the end to take the object, so its absence fails before any
    // parsing.
    if (!rt || !in) {
        Log::Error(fmt::format("Animator controller {}: cannot be read", file));
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto controller = FromJson(text.str(), resourcePath);
    if (!controller)
        return nullptr;
    // For "Doors/Main.controller.json" the part after the last slash is cut at its first dot,
    // giving "Main". Without a slash, npos + 1 wraps to 0 and the whole path is used.
    std::string name = resourcePath.substr(resourcePath.find_last_of('/') + 1);
    controller->SetName(name.substr(0, name.find('.')));
    // The type is looked up in the current registry, so RegisterType has to run before loading for
    // it to be found.
    controller->SetTypeInfo(TypeRegistry::Current().Find<AnimatorController>());
    // Ownership passes to the runtime; the caller gets a plain pointer.
    return rt->AdoptObject(std::move(controller));
}

void AnimatorController::RegisterType(TypeRegistry& registry)
{
    registry.Class<AnimatorController, Object>("Engine.AnimatorController");
}

} // namespace Engine
