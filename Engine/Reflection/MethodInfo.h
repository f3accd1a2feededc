#pragma once
// A method that files can name: designer-bound events and animation events call it by name.
// Callable methods take no argument or one bool, int, float, string or object argument.

#include "Engine/Core/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

namespace Engine {

enum class ArgumentKind : int32_t { None = 0, Bool = 1, Int = 2, Float = 3, String = 4, Object = 5 };

/// The argument of a call by name; monostate for none.
using MethodArgument = std::variant<std::monostate, bool, int32_t, float, std::string, Ref<Object>>;

const char* ArgumentKindName(ArgumentKind kind);

struct MethodInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    /// For object arguments: the type the method takes (checked when called).
    const std::type_info* objectType = nullptr;
    /// Calls the method on `target` (an object of the registering class). An int argument is
    /// widened for a float parameter; a missing argument becomes the parameter's default value.
    std::function<void(Object& target, const MethodArgument& argument)> invoke;
};

namespace Detail {

template <class A>
constexpr ArgumentKind ArgumentKindOf()
{
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgumentKind::Bool;
    else if constexpr (std::is_same_v<D, int32_t>)
        return ArgumentKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgumentKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgumentKind::String;
    else if constexpr (std::is_pointer_v<D> && std::is_polymorphic_v<std::remove_pointer_t<D>>)
        return ArgumentKind::Object;
    else
        static_assert(sizeof(A) == 0, "callable methods take no argument or one bool, int32_t, float, "
                                      "std::string or object pointer argument");
}

template <class A>
std::remove_cvref_t<A> ConvertArgument(const MethodArgument& arg)
{
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg))
            return *b;
        return false;
    } else if constexpr (std::is_same_v<D, int32_t>) {
        if (auto* i = std::get_if<int32_t>(&arg))
            return *i;
        return 0;
    } else if constexpr (std::is_same_v<D, float>) {
        if (auto* f = std::get_if<float>(&arg))
            return *f;
        if (auto* i = std::get_if<int32_t>(&arg))
            return static_cast<float>(*i);
        return 0.0f;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg))
            return *s;
        return {};
    } else {
        if (auto* r = std::get_if<Ref<Object>>(&arg))
            return dynamic_cast<D>(r->get());
        return nullptr;
    }
}

template <class C, class Fn, class... Args>
MethodInfo MakeMethod(std::string name, Fn fn)
{
    static_assert(sizeof...(Args) <= 1, "callable methods take at most one argument");
    MethodInfo m;
    m.name = std::move(name);
    if constexpr (sizeof...(Args) == 0) {
        m.invoke = [fn](Object& target, const MethodArgument&) { (static_cast<C&>(target).*fn)(); };
    } else {
        using A = std::tuple_element_t<0, std::tuple<Args...>>;
        m.argument = ArgumentKindOf<A>();
        if constexpr (ArgumentKindOf<A>() == ArgumentKind::Object)
            m.objectType = &typeid(std::remove_pointer_t<std::remove_cvref_t<A>>);
        m.invoke = [fn](Object& target, const MethodArgument& arg) {
            (static_cast<C&>(target).*fn)(ConvertArgument<A>(arg));
        };
    }
    return m;
}

} // namespace Detail

} // namespace Engine
