#pragma once
// Readable class names from C++ run-time type information, in the framework's dotted form.

#include <string>
#include <typeinfo>

namespace Brantel::GameObjects {

class TypeNames {
public:
    /// Namespace and class, dotted ("Brantel.GameStructure.GameManager"); template arguments kept.
    static std::string FullName(const std::type_info& type);
    /// The class name without its namespace ("GameManager").
    static std::string ShortName(const std::type_info& type);
};

} // namespace Brantel::GameObjects
