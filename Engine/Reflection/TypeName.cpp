/*
 * Turns a type_info into readable text through the C++ ABI demangler, falling back to the raw name
 * when demangling fails.
 */
#include "Engine/Reflection/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string CppTypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so std::free has to release it.
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

} // namespace Engine
