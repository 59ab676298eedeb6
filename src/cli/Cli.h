#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vitrana {
class FacadeDataset;
struct Project;
}  // namespace vitrana

namespace vitrana::cli {

struct Invocation;

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

// Runs one command line (the arguments after the program name), writing the
// answer to out and any complaint, one line, to err. Returns the exit status.
// Every command's answer is flushed and checked here: when it could not be
// written the status is ExitFailure, with the cause on err unless the reader
// closed a pipe. A DescriptorBuffer behind out tells the cause.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// What the command line refuses of a parsed invocation once it knows the
// dataset it runs on (and the project it names, or none): its keys,
// weights, glazing type, option and building checked against the
// dataset, the first problem in one line, or none. Resolves what it
// checks into the invocation.
std::optional<std::string> invocationProblem(Invocation& inv, const FacadeDataset& dataset, const Project* project);

}  // namespace vitrana::cli
