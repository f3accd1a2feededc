#pragma once
// One value handed to a composite format string: a number, a truth value, a text or nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Brantel::Text {

class FormatArgument {
public:
    /// Null: formats as an empty text.
    FormatArgument() = default;
    FormatArgument(std::nullptr_t) {}
    FormatArgument(bool value) : m_value(value) {}
    /// Any integer type; unsigned values above the signed range keep their magnitude.
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArgument(T value)
    {
        if constexpr (std::is_unsigned_v<T>) {
            if (static_cast<uint64_t>(value) > static_cast<uint64_t>(INT64_MAX)) {
                m_value = static_cast<uint64_t>(value);
                return;
            }
        }
        m_value = static_cast<int64_t>(value);
    }
    FormatArgument(float value) : m_value(value) {}
    FormatArgument(double value) : m_value(value) {}
    FormatArgument(const char* value) : m_value(std::string(value ? value : "")) {}
    FormatArgument(std::string_view value) : m_value(std::string(value)) {}
    FormatArgument(std::string value) : m_value(std::move(value)) {}

    using Value = std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string>;
    const Value& value() const { return m_value; }

private:
    Value m_value;
};

} // namespace Brantel::Text
