#pragma once
// One value handed to a composite format string: a number, a truth value, a text or nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Brantel::Text {

class FormatArgument {
public:
    enum class Kind { Null, Bool, Signed, Unsigned, Float, Double, Text };

    /// Null: formats as an empty text.
    FormatArgument() = default;
    FormatArgument(std::nullptr_t) {}
    FormatArgument(bool value) : m_kind(Kind::Bool), m_bool(value) {}
    /// Any integer type; unsigned values above the signed range keep their magnitude.
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArgument(T value)
    {
        if constexpr (std::is_unsigned_v<T>) {
            if (static_cast<uint64_t>(value) > static_cast<uint64_t>(INT64_MAX)) {
                m_kind = Kind::Unsigned;
                m_unsigned = static_cast<uint64_t>(value);
                return;
            }
        }
        m_kind = Kind::Signed;
        m_signed = static_cast<int64_t>(value);
    }
    FormatArgument(float value) : m_kind(Kind::Float), m_double(value) {}
    FormatArgument(double value) : m_kind(Kind::Double), m_double(value) {}
    FormatArgument(const char* value) : m_kind(Kind::Text), m_text(value ? value : "") {}
    FormatArgument(std::string_view value) : m_kind(Kind::Text), m_text(value) {}
    FormatArgument(std::string value) : m_kind(Kind::Text), m_text(std::move(value)) {}

    Kind kind() const { return m_kind; }
    bool boolValue() const { return m_bool; }
    int64_t signedValue() const { return m_signed; }
    uint64_t unsignedValue() const { return m_unsigned; }
    /// Float and Double values (a float widened exactly).
    double realValue() const { return m_double; }
    const std::string& text() const { return m_text; }

private:
    Kind m_kind = Kind::Null;
    bool m_bool = false;
    int64_t m_signed = 0;
    uint64_t m_unsigned = 0;
    double m_double = 0;
    std::string m_text;
};

} // namespace Brantel::Text
