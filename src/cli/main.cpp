/*
 * Passes the command-line arguments, without the program name, to runCli with streams for output
 * and errors, and returns its result as the exit status.
 */
#include "cli/Cli.h"
#include "cli/DescriptorBuffer.h"
#include "core/dataset/RegularFile.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    vitrana::ignoreFileSizeLimitSignal();
    const std::vector<std::string> args(argv + 1, argv + argc);
    vitrana::cli::DescriptorBuffer output(STDOUT_FILENO);
    std::ostream out(&output);
    return vitrana::cli::runCli(args, out, std::cerr);
}
