// resource-validator: checks the files under resource roots against the type registry of every
// game in the tree, and writes the JSON Schemas an editor uses for them.
//
//   resource-validator [--schemas DIR] [ROOT...]
//
// Exit status: 0 when every file is clean, 1 when there are problems (one per line on stdout),
// 2 when it cannot run (a bad argument, a missing root, a schema that cannot be written).

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "tools/ResourceValidator/FileKinds.h"
#include "tools/ResourceValidator/GameTypes.h"
#include "tools/ResourceValidator/ResourceValidator.h"
#include "tools/ResourceValidator/SchemaWriter.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Printed alone on stdout for --help and appended to the message of an argument error, which goes
// to stderr.
constexpr const char* kUsage = "usage: resource-validator [--schemas DIR] [ROOT...]\n"
                               "  ROOT           a resources folder to check (the game's own first)\n"
                               "  --schemas DIR  write one JSON Schema per file kind into DIR\n";

// Returns the status instead of exiting, so main can write `return CannotRun(...)` and its locals
// are still destroyed. Using stderr keeps the message out of the problem list on stdout.
int CannotRun(const std::string& message)
{
    std::fprintf(stderr, "resource-validator: %s\n", message.c_str());
    return 2;
}

// Stops at the first failure and sets error only then; schemas written before it stay in the
// folder.
bool WriteSchemas(const std::filesystem::path& folder, const Engine::TypeRegistry& registry, std::string& error)
{
    // With an error_code a failure comes back as a message rather than an exception. A folder that
    // already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("cannot create '{}': {}", folder.string(), ec.message());
        return false;
    }
    for (const Tools::FileKindInfo& kind : Tools::FileKinds()) {
        // WriteSchema has no schema for this kind.
        if (kind.kind == Tools::FileKind::LocalisationTable)
            continue;
        const std::filesystem::path file = folder / fmt::format("{}.schema.json", kind.name);
        // Binary mode keeps '\n' as it is on Windows, so the output has the same line ends on
        // every platform.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << Tools::WriteSchema(kind.kind, registry).dump(2) << '\n';
        // A failed open or write leaves the stream in a failed state, so this one check after the
        // flush covers all three steps.
        if (!out.flush()) {
            error = fmt::format("cannot write '{}'", file.string());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> roots;
    std::string schemas;
    // Arguments are handled left to right and the first bad one, or --help, ends the run.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--schemas") {
            if (i + 1 >= argc)
                return CannotRun(fmt::format("--schemas needs a folder\n{}", kUsage));
            // The increment consumes the folder so it isn't also read as a root: `--schemas out
            // res` gives schemas "out" and the single root "res". If the option is repeated, the
            // last folder wins.
            schemas = argv[++i];
        } else if (arg.starts_with("-")) {
            return CannotRun(fmt::format("unknown option '{}'\n{}", arg, kUsage));
        } else if (!std::filesystem::is_directory(arg)) {
            return CannotRun(fmt::format("the resources folder '{}' does not exist", arg));
        } else {
            roots.push_back(arg);
        }
    }
    if (roots.empty() && schemas.empty())
        return CannotRun(fmt::format("nothing to do\n{}", kUsage));

    Engine::Runtime runtime;
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Current();
    // Must come before WriteSchemas, which builds the schemas from this registry.
    Tools::RegisterGameTypes(registry);
    Engine::Resources::Install();

    // Schemas come first, so a failed write returns 2 before any root is checked.
    if (!schemas.empty()) {
        std::string error;
        if (!WriteSchemas(schemas, registry, error))
            return CannotRun(error);
    }
    if (roots.empty())
        return 0;
    Tools::ResourceValidator validator(roots);
    const std::vector<std::string> problems = validator.Run();
    for (const std::string& problem : problems)
        std::printf("%s\n", problem.c_str());
    // The summary follows the problems on stdout, so the last line is never a problem. The
    // formatted temporary lives until printf returns, which keeps its c_str() valid.
    std::printf("resource-validator: %zu files in %zu resource folder(s): %s\n", validator.filesChecked(), roots.size(),
                problems.empty() ? "clean" : fmt::format("{} problem(s)", problems.size()).c_str());
    return problems.empty() ? 0 : 1;
}
