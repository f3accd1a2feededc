/*
 * Looks up one constant table of file-name endings, walking it from the top and taking the first
 * entry that fits.
 */
#include "tools/ResourceValidator/FileKinds.h"

#include <array>

namespace Tools {

namespace {
constexpr std::array kKinds = {
    FileKindInfo{FileKind::Scene, ".scene.json", "scene"},
    FileKindInfo{FileKind::Prefab, ".prefab.json", "prefab"},
    FileKindInfo{FileKind::Asset, ".asset.json", "asset"},
    FileKindInfo{FileKind::Material, ".material.json", "material"},
    FileKindInfo{FileKind::Controller, ".controller.json", "controller"},
    FileKindInfo{FileKind::LocalisationTable, ".csv", "localisation"},
};
} // namespace

std::span<const FileKindInfo> FileKinds() { return kKinds; }

std::optional<FileKindInfo> KindOfFile(std::string_view fileName)
{
    // The name must be longer than the ending: "Menu.scene.json" is a scene, while a bare
    // ".scene.json" has no kind.
    for (const FileKindInfo& kind : kKinds)
        if (fileName.size() > kind.extension.size() && fileName.ends_with(kind.extension))
            return kind;
    return std::nullopt;
}

} // namespace Tools
