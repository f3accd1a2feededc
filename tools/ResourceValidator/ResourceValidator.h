#pragma once
// Checks every scene, template, configuration asset, material, animator controller and
// localisation table under a set of resource roots, and reports each problem once with its file
// and JSON path (or CSV line). The files are read by the game's own readers into the runtime's
// template store, where nothing of them runs, so a problem is reported exactly as a game
// loading the file would log it; NameChecks adds what a reader cannot see.

#include <string>
#include <vector>

namespace Tools {

class ResourceValidator {
public:
    /// Needs a running Runtime whose registry knows every class the files may name. Makes
    /// `roots` the resources folder, searched in this order.
    explicit ResourceValidator(std::vector<std::string> roots);

    /// Every problem once, as "<file>: <place>: <message>", sorted; empty when all is well.
    std::vector<std::string> Run();
    /// Files the last Run read.
    size_t filesChecked() const { return m_filesChecked; }

private:
    std::vector<std::string> m_roots;
    size_t m_filesChecked = 0;
};

} // namespace Tools
