#pragma once
// Runs the built game program and reads what it leaves behind.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace GameRun {

struct Result {
    int status = -1;
    std::string output; // stdout and stderr together
};

/// Runs colour-toy with `args` (each quoted for the shell), in an environment without a display
/// unless `keepDisplay`, with the variables of `environment` ("NAME=value") added.
Result Run(const std::vector<std::string>& args, bool keepDisplay = false,
           const std::vector<std::string>& environment = {});

/// The object entry of `path` in a state dump, or null.
const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path);

/// Names of the materials of an object's first renderer.
std::vector<std::string> MaterialNames(const nlohmann::json& object);

} // namespace GameRun
