#pragma once
// Readable names of C++ types, for messages and for names derived from a class.

#include <string>
#include <typeinfo>

namespace Engine {

/// The C++ spelling of `type` ("Brantel::GameStructure::GameManager"), or the compiler's own
/// name for it when that cannot be decoded.
std::string CppTypeName(const std::type_info& type);

template <class T>
std::string CppTypeName()
{
    return CppTypeName(typeid(T));
}

} // namespace Engine
