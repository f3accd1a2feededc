#pragma once
// One kind of file in the resources folder. A library registers its file kinds in the same
// registration function as its classes, so both come and go with the registry of a runtime.

#include "Engine/Core/Object.h"

#include <functional>
#include <string>
#include <typeinfo>

namespace Engine {

struct ResourceLoader {
    /// Reads one file. `file` is the full path, `resourcePath` the logical path with extension
    /// (for messages). Returns the object made (owned by the runtime, or by the template store
    /// for game objects), or none after logging why.
    using LoadFunction = std::function<Object*(const std::string& file, const std::string& resourcePath)>;

    std::string extension; ///< with the leading dot: ".png", ".prefab.json"
    const std::type_info* produces; ///< the class of what it returns (for skipping by type)
    LoadFunction load;
};

} // namespace Engine
