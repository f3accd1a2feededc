/*
 * Turns a module name and a symbol name into an address the caller can cast and call. The folder
 * list is rebuilt from the environment and the running program's location whenever it is needed,
 * and the first folder holding the module's file decides which copy is loaded. Handles sit in one
 * mutex-guarded table for the whole process, so later lookups in a loaded module go straight to
 * the symbol search.
 */
#include "Engine/BackendModules/ModuleLoader.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

namespace Engine::BackendModules {

std::vector<std::filesystem::path> SearchFolders()
{
    std::vector<std::filesystem::path> folders;
    if (const char* overridden = std::getenv("COLOURTOY_MODULE_DIR"); overridden && *overridden)
        folders.emplace_back(overridden);
    std::error_code ec;
    // When the link cannot be read, only the folder relative to the program is left out.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        folders.push_back(program.parent_path() / ".." / COLOURTOY_MODULE_LIBDIR / "colourtoy");
    folders.emplace_back(COLOURTOY_MODULE_BUILD_DIR);
    folders.emplace_back(COLOURTOY_MODULE_INSTALL_DIR);
    return folders;
}

namespace {

struct Loaded {
    std::mutex mutex;
    std::map<std::string, void*> handles; // never closed: their code stays installed
};

Loaded& Modules()
{
    static Loaded loaded;
    return loaded;
}

} // namespace

std::string SearchPathText()
{
    std::string text;
    for (const std::filesystem::path& folder : SearchFolders())
        text += (text.empty() ? "" : ", ") + folder.lexically_normal().string();
    return text;
}

void* FindEntry(const std::string& name, const char* entry, std::string& why)
{
    Loaded& loaded = Modules();
    std::lock_guard lock(loaded.mutex);
    // The first request creates a null slot; a failed search leaves it null, so the next call
    // searches again.
    void*& handle = loaded.handles[name];
    if (!handle) {
        const std::string file = name + ".so";
        for (const std::filesystem::path& folder : SearchFolders()) {
            std::error_code ec;
            const std::filesystem::path path = (folder / file).lexically_normal();
            if (!std::filesystem::is_regular_file(path, ec))
                continue;
            // RTLD_NOW makes unresolved symbols fail here, where why can report them, not at a
            // later call. A file that exists but does not load ends the search: later folders are
            // not tried.
            handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                const char* error = dlerror();
                why = fmt::format("the module {} could not be loaded: {}", path.string(),
                                  error ? error : "unknown error");
                return nullptr;
            }
            break;
        }
        if (!handle) {
            why = fmt::format("the module {} is in none of {}", file, SearchPathText());
            return nullptr;
        }
    }
    void* address = dlsym(handle, entry);
    if (!address)
        why = fmt::format("the module {} has no entry {}", name, entry);
    return address;
}

} // namespace Engine::BackendModules
