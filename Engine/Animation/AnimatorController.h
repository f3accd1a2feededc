#pragma once
// The state machine an Animator runs, read from a ".controller.json" file:
//
//   {"parameters":  [{"name": "Open", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}],
//    "defaultState": "Closed",
//    "states":      [{"name": "Opening", "length": 0.5, "loop": false, "speed": 1,
//                     "events": [{"time": 0.25, "function": "PlayCreak", "argument": 2}]}],
//    "transitions": [{"from": "Closed", "to": "Opening", "hasExitTime": false, "exitTime": 1,
//                     "conditions": [{"parameter": "Open", "mode": "If"}]}]}
//
// Parameter types: Float, Int, Bool, Trigger. Condition modes: If, IfNot (bools and triggers),
// Greater, Less (numbers), Equals, NotEqual (ints). "from": "Any" leaves any state. Event times
// are seconds into the state; the argument is optional (bool, int, float or string). Entries
// that cannot be read are logged with the file and the JSON path, and left out.

#include "Engine/Core/Object.h"
#include "Engine/Reflection/MethodInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class TypeRegistry;

class AnimatorController : public Object {
public:
    enum class ParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
    enum class ConditionMode : int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0;
        int32_t defaultInt = 0;
        bool defaultBool = false;
    };
    struct Event {
        float time = 0;
        std::string function;
        MethodArgument argument;
    };
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        float speed = 1;
        std::vector<Event> events;
    };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        std::string from; ///< empty for any state
        std::string to;
        bool hasExitTime = false;
        /// Share of the source state's length after which the transition may happen.
        float exitTime = 1;
        std::vector<Condition> conditions;
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;

    const State* FindState(const std::string& name) const;
    const Parameter* FindParameter(const std::string& name) const;

    /// Reads a controller from JSON text; `source` names it in messages.
    static std::unique_ptr<AnimatorController> FromJson(const std::string& text, const std::string& source);
    /// Resources loader for ".controller.json".
    static Object* LoadResource(const std::string& file, const std::string& resourcePath);
    static void RegisterType(TypeRegistry& registry);
};

} // namespace Engine
