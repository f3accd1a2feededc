#pragma once
// State of one file being read: its name, where in the document the reader is (for messages),
// and how references to objects of the same file and to assets are resolved.
//
// Errors name the file and the JSON path of the offending value, in one line:
//   "scenes/Menu.scene.json: /objects/3/components/1/fields/_delay: expected number, got string"

#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/JsonView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Object;
class TypeRegistry;

class ReadContext {
public:
    /// Finds an object of this file by its local id (none when there is no such id).
    using LocalLookup = std::function<Object*(int64_t id)>;
    /// Loads an asset by resource path that `accepts` takes; on failure returns none and says why.
    using AssetLookup =
        std::function<Object*(const std::string& path, const std::function<bool(Object*)>& accepts, std::string& why)>;

    ReadContext(std::string file, const TypeRegistry& registry);

    const std::string& file() const { return m_file; }
    const TypeRegistry& registry() const { return m_registry; }

    /// Logs one error at the current path and counts it.
    void Error(std::string_view message);
    /// Logs one error at the current path extended by `key` (for keys that are not entered).
    void ErrorAt(std::string_view key, std::string_view message);
    int32_t errorCount() const { return m_errors; }

    /// The current JSON path, "/objects/3/fields/_delay" ("" at the top).
    std::string Path() const;

    /// Enters a key or an array element for the lifetime of the scope. Keys must outlive it.
    class Scope {
    public:
        Scope(ReadContext& ctx, std::string_view key);
        Scope(ReadContext& ctx, size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& m_ctx;
    };

    /// Without a local lookup every {"ref": id} is dangling; without an asset lookup every
    /// {"asset": path} is refused.
    void SetLocalLookup(LocalLookup lookup) { m_local = std::move(lookup); }
    void SetAssetLookup(AssetLookup lookup) { m_assets = std::move(lookup); }

    /// Reads a reference value (null, {"ref": id} or {"asset": "path"}) into `target`.
    /// `accepts` checks the kind the field needs and `expected` names it for the message.
    /// Returns false (after logging) when the value is malformed, dangling or of the wrong kind.
    bool ReadReference(const Json& value, Object*& target, const std::function<bool(Object*)>& accepts,
                       const std::type_info& expected);
    bool ReadReference(const JsonView& value, Object*& target, const std::function<bool(Object*)>& accepts,
                       const std::type_info& expected);

    /// Registry name of a C++ type for messages ("object" when not registered).
    std::string NameOf(const std::type_info& type) const;
    std::string NameOf(const Object& object) const;

private:
    template <class J>
    bool ReadReferenceOf(const J& value, Object*& target, const std::function<bool(Object*)>& accepts,
                         const std::type_info& expected);

    struct Segment {
        std::string_view key;
        size_t index;
        bool isIndex;
    };
    std::string m_file;
    const TypeRegistry& m_registry;
    std::vector<Segment> m_path;
    int32_t m_errors = 0;
    LocalLookup m_local;
    AssetLookup m_assets;
};

} // namespace Engine
