#include "Brantel/GameObjects/TypeNames.h"

#include "Engine/Reflection/TypeName.h"

#include <string_view>

namespace Brantel::GameObjects {

std::string TypeNames::FullName(const std::type_info& type)
{
    const std::string cpp = Engine::CppTypeName(type);
    std::string out;
    out.reserve(cpp.size());
    int depth = 0; // inside template arguments the C++ spelling is kept
    for (size_t i = 0; i < cpp.size(); ++i) {
        const char c = cpp[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        if (depth == 0 && c == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':') {
            out += '.';
            ++i;
            continue;
        }
        out += c;
    }
    // Classes local to a source file carry no namespace of their own.
    static constexpr std::string_view anonymous = "(anonymous namespace).";
    for (size_t at; (at = out.find(anonymous)) != std::string::npos;)
        out.erase(at, anonymous.size());
    return out;
}

std::string TypeNames::ShortName(const std::type_info& type)
{
    const std::string full = FullName(type);
    // The last dot outside template arguments separates the namespace from the class.
    int depth = 0;
    size_t cut = std::string::npos;
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (depth == 0 && full[i] == '.')
            cut = i;
    }
    return cut == std::string::npos ? full : full.substr(cut + 1);
}

} // namespace Brantel::GameObjects
