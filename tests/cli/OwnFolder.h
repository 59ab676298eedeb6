// Files of a test process's own, for the command-line tests: their cases
// run as parallel processes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

// The folder of this process below the test's temporary folder, named
// after the tests that use it.
inline std::filesystem::path ownFolder(const std::string& prefix)
{
    const std::filesystem::path path = testing::TempDir() + prefix + std::to_string(getpid());
    std::filesystem::create_directories(path);
    return path;
}

// Writes a file into that folder; returns its path.
inline std::string savedInto(const std::filesystem::path& folder, const std::string& name, const std::string& text)
{
    const std::filesystem::path path = folder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}
