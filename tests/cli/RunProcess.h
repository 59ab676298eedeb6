#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with the given arguments, no shell involved, and collects
// what it writes.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args);
