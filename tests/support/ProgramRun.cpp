/*
 * Builds a shell command line from a command and quoted arguments, runs it through a pipe, and
 * returns its output and exit status.
 */
#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace Testing {

std::string ShellQuote(const std::string& arg)
{
    std::string out = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (char c : arg)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

ProgramOutput RunProgram(std::string command, const std::vector<std::string>& args)
{
    // Appended piecewise: `" " + ShellQuote(arg)` trips a false -Werror=restrict in GCC 12 at -O3.
    for (const std::string& arg : args) {
        command += ' ';
        command += ShellQuote(arg);
    }
    command += " 2>&1";
    ProgramOutput result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    // Reads to the end before pclose, so a program with much output is not left blocked on a full
    // pipe.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

} // namespace Testing
