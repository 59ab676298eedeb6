#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vitrana::cli {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

// Runs one command line (the arguments after the program name), writing the
// answer to out and any complaint, one line, to err. Returns the exit status.
// Every command's answer is flushed and checked here: when it could not be
// written the status is ExitFailure, with the cause on err unless the reader
// closed a pipe. A DescriptorBuffer behind out tells the cause.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vitrana::cli
