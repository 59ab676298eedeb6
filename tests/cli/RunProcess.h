#pragma once

#include <string>
#include <vector>

// Where the program's standard output goes.
enum class Stdout {
    Captured,    // a file the result reads back
    DiskFull,    // /dev/full: every write fails with ENOSPC
    Closed,      // no descriptor 1 at all
    ClosedPipe,  // a pipe whose reading end is already closed
};

struct ProcessResult {
    int exitCode = -1;  // -1 when a signal ended the program
    int signal = 0;
    std::string out;
    std::string err;
};

// Runs a program with the given arguments, no shell involved, and collects
// what it writes.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         Stdout target = Stdout::Captured);
