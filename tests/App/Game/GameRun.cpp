/*
 * Starts the game through a shell command line built around env, and looks up entries in the
 * parsed state dump.
 */
#include "GameRun.h"

#include "support/ProgramRun.h"

namespace GameRun {

Result Run(const std::vector<std::string>& args, bool keepDisplay, const std::vector<std::string>& environment)
{
    // Unsetting both variables hides X11 and Wayland alike, so results do not depend on whether
    // the tests run on a desktop.
    std::string command = keepDisplay ? "env " : "env -u DISPLAY -u WAYLAND_DISPLAY ";
    for (const std::string& variable : environment)
        command += Testing::ShellQuote(variable) + " ";
    command += Testing::ShellQuote(COLOUR_TOY_EXECUTABLE);
    const Testing::ProgramOutput run = Testing::RunProgram(command, args);
    return {run.status, run.output};
}

// The result points into `dump`, which must outlive it. A dump without "objects" throws.
const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path)
{
    for (const nlohmann::json& object : dump.at("objects"))
        if (object.at("path") == path)
            return &object;
    return nullptr;
}

std::vector<std::string> MaterialNames(const nlohmann::json& object)
{
    // An empty material slot becomes an empty string, so positions still match the slots. An
    // object without renderers throws.
    std::vector<std::string> names;
    for (const nlohmann::json& material : object.at("renderers").at(0).at("materials"))
        names.push_back(material.is_null() ? "" : material.at("name").get<std::string>());
    return names;
}

} // namespace GameRun
