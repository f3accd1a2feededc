/*
 * Translates between key names and key codes in both directions. Letters and digits are computed
 * from their character codes, and the other named keys come from one table that both functions
 * search.
 */
#include "Engine/Input/KeyCode.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace Engine {

namespace {
// Names must be lower case, because lookups lower the input first. Each code appears once, so a
// name survives a round trip.
constexpr std::pair<const char*, KeyCode> kNames[] = {
    {"escape", KeyCode::Escape},           {"space", KeyCode::Space},
    {"return", KeyCode::Return},           {"enter", KeyCode::KeypadEnter},
    {"backspace", KeyCode::Backspace},     {"tab", KeyCode::Tab},
    {"delete", KeyCode::Delete},           {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},          {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},        {"left shift", KeyCode::LeftShift},
    {"right shift", KeyCode::RightShift},  {"left ctrl", KeyCode::LeftControl},
    {"right ctrl", KeyCode::RightControl}, {"left alt", KeyCode::LeftAlt},
    {"right alt", KeyCode::RightAlt},      {"mouse 0", KeyCode::Mouse0},
    {"mouse 1", KeyCode::Mouse1},          {"mouse 2", KeyCode::Mouse2},
};
} // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name)
{
    std::string n(name);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    if (n.size() == 1 && ((n[0] >= 'a' && n[0] <= 'z') || (n[0] >= '0' && n[0] <= '9')))
        return static_cast<KeyCode>(n[0]);
    // Letter and digit codes equal their ASCII values, so "A" has already returned as 97,
    // KeyCode::A.
    for (const auto& [text, code] : kNames)
        if (n == text)
            return code;
    return std::nullopt;
}

std::optional<std::string> KeyCodeName(KeyCode key)
{
    const auto code = static_cast<int32_t>(key);
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9'))
        return std::string(1, static_cast<char>(code));
    for (const auto& [text, named] : kNames)
        if (named == key)
            return std::string(text);
    // Of the declared codes, only None gets here.
    return std::nullopt;
}

} // namespace Engine
