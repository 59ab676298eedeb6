#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vitrana::import {

// Writes the text to the path whole or not at all: to a temporary file
// beside it, then renamed over it. A link is written through to the file it
// names; a file replaced keeps its mode; a path that exists and is not a
// regular file is refused. Returns why it failed, nothing when it did not.
std::optional<std::string> writeWholeFile(const std::filesystem::path& path, const std::string& text);

}  // namespace vitrana::import
