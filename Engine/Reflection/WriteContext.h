#pragma once
// State of one file being written: how references are expressed (a local id for objects of the
// same file, a resource path for assets) and where problems are reported.

#include "Engine/Reflection/Json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Object;
class TypeRegistry;

class WriteContext {
public:
    using LocalId = std::function<std::optional<int64_t>(const Object*)>;
    using AssetPath = std::function<std::optional<std::string>(const Object*)>;

    WriteContext(std::string file, const TypeRegistry& registry);

    const std::string& file() const { return m_file; }
    const TypeRegistry& registry() const { return m_registry; }
    void SetLocalId(LocalId fn) { m_localId = std::move(fn); }
    void SetAssetPath(AssetPath fn) { m_assetPath = std::move(fn); }

    /// null, {"ref": id} or {"asset": "path"}. A reference that can be neither is written as
    /// null with a warning (it points outside the file and is not an asset).
    Json WriteReference(const Object* target);

    void Warning(std::string_view message);
    /// A quiet context reports nothing (used for a first pass over what will be written again).
    void SetQuiet(bool quiet) { m_quiet = quiet; }

private:
    std::string m_file;
    const TypeRegistry& m_registry;
    LocalId m_localId;
    AssetPath m_assetPath;
    bool m_quiet = false;
};

} // namespace Engine
