#include "FileProblem.h"

#include <algorithm>

namespace vitrana {

std::vector<std::string> problemLines(const std::string& fileName, std::vector<FileProblem> problems)
{
    std::stable_sort(problems.begin(), problems.end(), [](const FileProblem& a, const FileProblem& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < problems.size() && i < MaxShownProblems; ++i) {
        const FileProblem& p = problems[i];
        lines.push_back(fileName + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": " + p.what + " ("
                        + p.expected + ")");
    }
    if (problems.size() > MaxShownProblems)
        lines.push_back(fileName + ": " + std::to_string(problems.size() - MaxShownProblems) + " more problems");
    return lines;
}

}  // namespace vitrana
