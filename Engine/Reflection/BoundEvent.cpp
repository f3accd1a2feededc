/*
 * Raises, reads, writes and remaps events whose bound calls are stored by name. A call holds a
 * target reference plus a component type and a method as text, so each raise looks both up in the
 * current TypeRegistry and then searches the target for a receiver. Reading looks up the same
 * names at load time, so a misspelt one is reported with its place in the file. Listeners added by
 * code take no part in reading, writing or remapping.
 */
#include "Engine/Reflection/BoundEvent.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// The object of `target`'s game object (or the game object itself) that is a `type`.
Object* FindReceiver(Object* target, const TypeInfo* type, const TypeRegistry& registry)
{
    // The search goes outwards: the target itself, then its game object, then that object's
    // components in order. A game object target is tested only in the second step.
    GameObject* go = dynamic_cast<GameObject*>(target);
    if (!go) {
        // Testing the target first means that with two components of one type on a game object, a
        // call aimed at the second reaches the second and not the first in the list.
        if (const TypeInfo* own = registry.TypeOf(*target); own && own->IsA(type))
            return target;
        if (auto* component = dynamic_cast<Component*>(target))
            go = component->gameObject();
    }
    if (!go)
        return nullptr;
    if (const TypeInfo* own = registry.TypeOf(*go); own && own->IsA(type))
        return go;
    for (const auto& c : go->components()) {
        if (c->IsMarkedForDestruction())
            continue;
        if (const TypeInfo* own = registry.TypeOf(*c); own && own->IsA(type))
            return c.get();
    }
    return nullptr;
}

// Components go by their game object's name, as everywhere in the log.
std::string DisplayName(const Object* o)
{
    if (auto* c = dynamic_cast<const Component*>(o); c && c->gameObject())
        return c->gameObject()->name();
    return o->name();
}

bool ArgumentFits(ArgumentKind parameter, const MethodArgument& argument)
{
    switch (parameter) {
    case ArgumentKind::None:
        return std::holds_alternative<std::monostate>(argument);
    case ArgumentKind::Bool:
        return std::holds_alternative<bool>(argument);
    case ArgumentKind::Int:
        return std::holds_alternative<int32_t>(argument);
    case ArgumentKind::Float:
        // A whole number in JSON is stored as int32_t, so 1 must also fit a float parameter. The
        // argument is not converted here and stays an int32_t.
        return std::holds_alternative<float>(argument) || std::holds_alternative<int32_t>(argument);
    case ArgumentKind::String:
        return std::holds_alternative<std::string>(argument);
    case ArgumentKind::Object:
        return std::holds_alternative<Ref<Object>>(argument);
    }
    return false;
}

} // namespace

const char* ArgumentKindName(ArgumentKind kind)
{
    switch (kind) {
    case ArgumentKind::None:
        return "no argument";
    case ArgumentKind::Bool:
        return "a boolean";
    case ArgumentKind::Int:
        return "an integer";
    case ArgumentKind::Float:
        return "a number";
    case ArgumentKind::String:
        return "a string";
    case ArgumentKind::Object:
        return "an object reference";
    }
    return "?";
}

void BoundEvent::Invoke() { Invoke(MethodArgument{}); }

void BoundEvent::Invoke(const MethodArgument& argument)
{
    const TypeRegistry& registry = TypeRegistry::Current();
    const std::vector<BoundCall> calls = m_calls; // a call may rewire this event
    for (const BoundCall& call : calls) {
        // The target is fetched when the call's turn comes, so one that went away during an
        // earlier call of this raise is skipped.
        Object* target = call.target.get();
        if (!target)
            continue;
        const TypeInfo* type = registry.Find(call.component);
        const MethodInfo* method = type ? type->FindMethod(call.method) : nullptr;
        Object* receiver = type ? FindReceiver(target, type, registry) : nullptr;
        // The message names the first failure in the order type, method, receiver; the remaining
        // calls still run.
        if (!method || !receiver) {
            Log::Error(fmt::format("Bound call {}.{} on '{}' cannot be made: {}", call.component, call.method,
                                   DisplayName(target),
                                   !type     ? "unknown type"
                                   : !method ? "no such method"
                                             : "no such component"),
                       target);
            continue;
        }
        // A stored argument wins over the raised one: SetActive stored with false gets false even
        // when the event is raised with a contact's object. A call without one gets whatever was
        // raised.
        const bool ownArgument = !std::holds_alternative<std::monostate>(call.argument);
        method->invoke(*receiver, ownArgument ? call.argument : argument);
    }
    m_listeners.Invoke();
}

namespace {

// Keeps the entries that pass every check, so a list of three with a bad second entry gives two
// calls and still returns true. Only a value that is not an array returns false, leaving the event
// as it was.
template <class J>
bool ReadBoundEventOf(const J& j, BoundEvent& v, ReadContext& ctx)
{
    if (!Detail::ExpectType(j, j.is_array(), "array of bound calls", ctx))
        return false;
    std::vector<BoundCall> calls;
    size_t i = 0;
    for (const auto& node : j) {
        // The index advances before any check can skip the entry, so errors name the position in
        // the file, not in the list of kept calls.
        ReadContext::Scope element(ctx, i++);
        if (!Detail::ExpectType(node, node.is_object(), "object", ctx))
            continue;
        BoundCall call;
        bool ok = true;
        for (const auto& [key, value] : node.items())
            if (key != "target" && key != "component" && key != "method" && key != "argument") {
                ctx.ErrorAt(key, fmt::format("unknown key '{}'", key));
                ok = false;
            }
        if (!ok)
            continue;
        const auto target = FindMember(node, "target");
        const auto component = FindMember(node, "component");
        const auto method = FindMember(node, "method");
        if (!target || !component || !method) {
            ctx.Error("a bound call needs \"target\", \"component\" and \"method\"");
            continue;
        }
        {
            ReadContext::Scope scope(ctx, "target");
            // Any object is accepted here. Whether it has the named component is not tested until
            // Invoke, and a reference read as null is kept as an empty target, which Invoke skips.
            Object* object = nullptr;
            if (!ctx.ReadReference(
                    *target, object, [](Object*) { return true; }, typeid(Object)))
                continue;
            call.target = Ref<Object>(object);
        }
        const TypeInfo* type = nullptr;
        {
            ReadContext::Scope scope(ctx, "component");
            if (!Detail::ExpectType(*component, component->is_string(), "string", ctx))
                continue;
            bool ambiguous = false;
            type = ctx.registry().Find(component->template get<std::string>(), &ambiguous);
            if (!type) {
                ctx.Error(fmt::format("{} type '{}'", ambiguous ? "ambiguous" : "unknown",
                                      component->template get<std::string>()));
                continue;
            }
            // The name is kept as the file spells it, not as the registry's full name, so saving
            // gives back the same text.
            call.component = component->template get<std::string>();
        }
        const MethodInfo* info = nullptr;
        {
            ReadContext::Scope scope(ctx, "method");
            if (!Detail::ExpectType(*method, method->is_string(), "string", ctx))
                continue;
            info = type->FindMethod(method->template get<std::string>());
            if (!info) {
                ctx.Error(fmt::format("'{}' has no callable method '{}'", type->fullName(),
                                      method->template get<std::string>()));
                continue;
            }
            call.method = method->template get<std::string>();
        }
        if (const auto arg = FindMember(node, "argument")) {
            ReadContext::Scope scope(ctx, "argument");
            const auto& a = *arg;
            // The JSON type alone picks the stored alternative; the method's parameter kind is
            // compared afterwards. So 1 becomes an int32_t and fits an integer or a number, while
            // 1.5 becomes a float and is refused for an integer.
            if (a.is_boolean())
                call.argument = a.template get<bool>();
            else if (a.is_number_integer()) {
                int32_t value = 0;
                // The int32_t codec brings its range check: 3000000000 is reported and the entry
                // dropped instead of wrapping.
                if (!FieldCodec<int32_t>::Read(a, value, ctx))
                    continue;
                call.argument = value;
            } else if (a.is_number_float())
                call.argument = static_cast<float>(a.template get<double>());
            else if (a.is_string())
                call.argument = a.template get<std::string>();
            else if (a.is_object()) {
                Object* object = nullptr;
                if (!ctx.ReadReference(
                        a, object, [](Object*) { return true; }, typeid(Object)))
                    continue;
                call.argument = Ref<Object>(object);
            } else if (!a.is_null()) {
                ctx.Error(fmt::format("expected argument value, got {}", JsonTypeName(a)));
                continue;
            }
            // A JSON null has stored nothing, so it fits only a method without a parameter. For
            // SetActive a null argument is an error, while leaving the key out is accepted and
            // lets the raised value through.
            if (!ArgumentFits(info->argument, call.argument)) {
                ctx.Error(fmt::format("'{}' takes {}, got {}", call.method, ArgumentKindName(info->argument),
                                      JsonTypeName(a)));
                continue;
            }
        } else if (info->argument != ArgumentKind::None) {
            // No argument given: the parameter's default value is passed.
        }
        calls.push_back(std::move(call));
    }
    v.calls() = std::move(calls);
    return true;
}

} // namespace

bool FieldCodec<BoundEvent>::Read(const Json& j, BoundEvent& v, ReadContext& ctx)
{
    return ReadBoundEventOf(j, v, ctx);
}

bool FieldCodec<BoundEvent>::Read(const JsonView& j, BoundEvent& v, ReadContext& ctx)
{
    return ReadBoundEventOf(j, v, ctx);
}

Json FieldCodec<BoundEvent>::Write(const BoundEvent& v, WriteContext& ctx)
{
    Json out = Json::array();
    for (const BoundCall& call : v.calls()) {
        Json node = Json::object();
        node["target"] = ctx.WriteReference(call.target.get());
        node["component"] = call.component;
        node["method"] = call.method;
        std::visit(
            [&](const auto& a) {
                using A = std::decay_t<decltype(a)>;
                // An absent argument is written by leaving the key out, not as null, because the
                // reader would refuse null for a method that takes a parameter.
                if constexpr (std::is_same_v<A, std::monostate>)
                    return;
                else if constexpr (std::is_same_v<A, float>)
                    node["argument"] = FloatToJson(a);
                else if constexpr (std::is_same_v<A, Ref<Object>>)
                    node["argument"] = ctx.WriteReference(a.get());
                else
                    node["argument"] = a;
            },
            call.argument);
        out.push_back(std::move(node));
    }
    return out;
}

// Remaps both places a call can hold a reference, the target and an object argument, so a copied
// event can point at the copied objects. Empty references are not shown to the visitor.
void FieldCodec<BoundEvent>::VisitRefs(BoundEvent& v, const RefVisitor& visit)
{
    for (BoundCall& call : v.calls()) {
        if (Object* before = call.target.get()) {
            Object* after = visit(before);
            if (after != before)
                call.target = Ref<Object>(after);
        }
        if (auto* ref = std::get_if<Ref<Object>>(&call.argument))
            if (Object* before = ref->get()) {
                Object* after = visit(before);
                if (after != before)
                    *ref = Ref<Object>(after);
            }
    }
}

} // namespace Engine
