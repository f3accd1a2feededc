#include "GameRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace GameRun {

namespace {

std::string Quote(const std::string& arg)
{
    std::string out = "'";
    for (char c : arg)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

Result Run(const std::vector<std::string>& args, bool keepDisplay, const std::vector<std::string>& environment)
{
    std::string command = keepDisplay ? "env " : "env -u DISPLAY -u WAYLAND_DISPLAY ";
    for (const std::string& variable : environment)
        command += Quote(variable) + " ";
    command += Quote(COLOUR_TOY_EXECUTABLE);
    // Appended piecewise: `" " + Quote(arg)` trips a false -Werror=restrict in GCC 12 at -O3.
    for (const std::string& arg : args) {
        command += ' ';
        command += Quote(arg);
    }
    command += " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path)
{
    for (const nlohmann::json& object : dump.at("objects"))
        if (object.at("path") == path)
            return &object;
    return nullptr;
}

std::vector<std::string> MaterialNames(const nlohmann::json& object)
{
    std::vector<std::string> names;
    for (const nlohmann::json& material : object.at("renderers").at(0).at("materials"))
        names.push_back(material.is_null() ? "" : material.at("name").get<std::string>());
    return names;
}

} // namespace GameRun
