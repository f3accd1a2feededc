#pragma once
// Finds and loads the back-end modules, so that a program which only sometimes opens a window or
// a sound device loads their libraries (and the window system's and sound server's under them)
// only on the runs that do.

#include <filesystem>
#include <string>
#include <vector>

namespace Engine::BackendModules {

/// The folders searched for a module, in order: $COLOURTOY_MODULE_DIR when set, the program's
/// own "../<libdir>/colourtoy" (an installed program or one in the build tree), the build tree's
/// folder and the installed one.
std::vector<std::filesystem::path> SearchFolders();
/// The same, as text for messages.
std::string SearchPathText();

/// The address of `entry` in the module `name` (without its ".so"), loading the module on first
/// use; it stays loaded for the life of the process. Null, with `why` set, when no folder has it
/// or it cannot be loaded.
void* FindEntry(const std::string& name, const char* entry, std::string& why);

} // namespace Engine::BackendModules
