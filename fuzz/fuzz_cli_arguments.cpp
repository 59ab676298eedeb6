// vitrana-cli's argument parsing and commands: any argument list gives an
// answer or one complaint, never a crash, and what it accepts is sound.
#include "cli/Arguments.h"
#include "cli/Cli.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Arguments are separated by NUL bytes, as on a real command line.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size && args.size() <= 16; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    // Imports read and write files of their own: their reader has a fuzzer.
    if (args.front() == "import")
        return 0;
    vitrana::cli::ParsedArguments parsed = vitrana::cli::parseArguments(args);
    // A dataset or project file named on the command line may be refused
    // when read; otherwise what the command checks against its dataset is
    // checked against the built-in one, so that an invocation that passes
    // must then run to success.
    if (parsed.invocation && (parsed.invocation->datasetPath || parsed.invocation->projectPath))
        return 0;
    if (parsed.invocation) {
        // With its figures: a building's sums are checked against them.
        static const vitrana::FacadeDataset builtIn = vitrana::FacadeDataset::loaded();
        if (const std::optional<std::string> error =
                vitrana::cli::invocationProblem(*parsed.invocation, builtIn, nullptr))
            parsed = {std::nullopt, *error};
    }
    if (parsed.invocation) {
        const auto& c = parsed.invocation->criteria;
        for (const auto& limit : c.thresholds) {
            if (limit && !std::isfinite(*limit))
                std::abort();
        }
        for (const auto& bound : c.bounds) {
            if (!std::isfinite(bound.threshold))
                std::abort();
        }
        if (parsed.invocation->orientationCode < 1 || parsed.invocation->orientationCode > 8)
            std::abort();
        const double within = parsed.invocation->within;
        if (!std::isfinite(within) || within < 0 || parsed.invocation->objectives.size() < 2)
            std::abort();
    } else if (parsed.error.empty() || parsed.error.find('\n') != std::string::npos) {
        std::abort();
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = vitrana::cli::runCli(args, out, err);
    if ((status == 0) != parsed.invocation.has_value())
        std::abort();
    return 0;
}
