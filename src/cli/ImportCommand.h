#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vitrana::cli {

// Runs "import energyplus STUDY.csv [--output FILE]" or "import table FILE
// [--orientation-column NAME] [--higher NAME,...] [--output FILE]": the
// arguments start with "import". Writes the dataset to out, or whole to the
// output file; every problem goes to err, one line each, with status 2 and
// nothing written.
int runImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The help text's section on import.
std::string importUsageText();

}  // namespace vitrana::cli
