/*
 * Walks each root, keeps the files whose kind is known and derives scene and template names from
 * their paths. The set of localisation keys stays empty here, for the caller to fill.
 */
#include "tools/ResourceValidator/ResourceIndex.h"

#include "tools/ResourceValidator/FileKinds.h"

#include <algorithm>
#include <string_view>

namespace Tools {

namespace {
std::string WithoutExtension(const std::string& path, std::string_view extension)
{
    // The path must end in `extension`, or the subtraction cuts the wrong part; Scan passes the
    // one KindOfFile has just matched.
    return path.substr(0, path.size() - extension.size());
}
} // namespace

ResourceIndex ResourceIndex::Scan(const std::vector<std::string>& roots)
{
    namespace fs = std::filesystem;
    ResourceIndex index;
    for (const std::string& root : roots) {
        std::vector<ResourceFile> inRoot;
        std::error_code ec;
        // With an error code, a root that cannot be opened or advanced ends its own loop, and the
        // next root follows.
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file())
                continue;
            const std::string resourcePath = fs::relative(it->path(), root).generic_string();
            const auto kind = KindOfFile(resourcePath);
            if (!kind)
                continue;
            inRoot.push_back({it->path(), resourcePath});
            if (kind->kind == FileKind::Scene) {
                const std::string name = WithoutExtension(resourcePath, kind->extension);
                // Seven is the length of "Scenes/", so "Scenes/Extra/One" is also entered as
                // "Extra/One".
                index.scenes.insert(name);
                if (name.starts_with("Scenes/"))
                    index.scenes.insert(name.substr(7));
            } else if (kind->kind == FileKind::Prefab) {
                index.prefabs.insert(WithoutExtension(resourcePath, kind->extension));
            }
        }
        // Directory order is unspecified, so sorting makes runs repeatable. Sorting within one
        // root keeps the roots in the order given.
        std::sort(inRoot.begin(), inRoot.end(),
                  [](const ResourceFile& a, const ResourceFile& b) { return a.resourcePath < b.resourcePath; });
        index.files.insert(index.files.end(), inRoot.begin(), inRoot.end());
    }
    return index;
}

} // namespace Tools
