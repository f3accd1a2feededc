#pragma once
// The kinds of file a resources folder holds that the validator reads, by extension.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tools {

enum class FileKind { Scene, Prefab, Asset, Material, Controller, LocalisationTable };

struct FileKindInfo {
    FileKind kind;
    std::string_view extension; ///< with the leading dot
    std::string_view name; ///< "scene": the schema is "<name>.schema.json"
};

/// Every kind, JSON ones first.
std::span<const FileKindInfo> FileKinds();

/// The kind of a file by its name; none for files the validator does not read (images, sounds).
std::optional<FileKindInfo> KindOfFile(std::string_view fileName);

} // namespace Tools
