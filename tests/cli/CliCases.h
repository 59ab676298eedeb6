// A command line and what it must print, for the tables of cases of the
// command-line tests.
#pragma once

#include "RunProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

struct CliCase {
    const char* name;
    std::vector<std::string> args;
    // The whole of stdout, or when `whole` is false, lines it must hold.
    std::vector<std::string> lines;
    bool whole = true;
};

inline void PrintTo(const CliCase& row, std::ostream* out) { *out << row.name; }

inline std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// Runs the case's command line: it succeeds, says nothing on stderr and
// prints the case's lines.
inline void expectAnswer(const CliCase& row)
{
    const ProcessResult r = runProcess(VITRANA_CLI_PATH, row.args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    if (row.whole) {
        EXPECT_EQ(r.out, joinedLines(row.lines));
        return;
    }
    for (const std::string& line : row.lines)
        EXPECT_NE(r.out.find(line + '\n'), std::string::npos) << line << "\nin\n" << r.out;
}

// A command line that is wrong and the one line that says why.
struct UsageLine {
    const char* name;
    std::vector<std::string> args;
    // All of stderr but the final line break.
    std::string line;
};

inline void PrintTo(const UsageLine& row, std::ostream* out) { *out << row.name; }

// Runs the case's command line: it prints nothing on stdout, the line on
// stderr, and ends with status 2.
inline void expectUsageLine(const UsageLine& row)
{
    const ProcessResult r = runProcess(VITRANA_CLI_PATH, row.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vitrana-cli: " + row.line + "\n");
}
