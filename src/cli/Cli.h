#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vitrana::cli {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitUsage = 2;

// Runs one command line (the arguments after the program name), writing the
// answer to out and any complaint, one line, to err. Returns the exit status.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vitrana::cli
