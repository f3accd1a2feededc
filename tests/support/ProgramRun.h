#pragma once
// Runs a built program through the shell and captures what it prints, for the end-to-end tests
// of every game.

#include <string>
#include <vector>

namespace Testing {

struct ProgramOutput {
    int status = -1;
    std::string output; // stdout and stderr together
};

/// `arg` quoted for the shell.
std::string ShellQuote(const std::string& arg);

/// Runs `command` (already a shell command line) followed by each of `args`, quoted.
ProgramOutput RunProgram(std::string command, const std::vector<std::string>& args);

} // namespace Testing
