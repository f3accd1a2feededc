#pragma once
// What a set of resource roots holds, as the checks that follow names need it: the scenes a
// game can load by name, the object templates, and the keys of every localisation table.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Tools {

/// One file to check: where it is and its path inside its root ("Dialog/GameOver.prefab.json").
struct ResourceFile {
    std::filesystem::path file;
    std::string resourcePath;
};

struct ResourceIndex {
    /// Every file of a kind the validator reads, root by root, in path order.
    std::vector<ResourceFile> files;
    /// Names SceneManager::LoadScene accepts ("Menu", and "Scenes/Menu" for a file in Scenes/).
    std::set<std::string> scenes;
    /// Resource paths of templates, without extension ("Dialog/GameOver").
    std::set<std::string> prefabs;
    /// Keys defined by any localisation table under the roots.
    std::set<std::string> localisationKeys;

    /// Lists the roots; the localisation keys are added as the tables are read.
    static ResourceIndex Scan(const std::vector<std::string>& roots);
};

} // namespace Tools
