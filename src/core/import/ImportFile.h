#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace vitrana::import {

// A file's text, or why there is none. Only a regular file is read, never
// more than its limit: a FIFO or a device is refused before any read.
struct FileText {
    std::optional<std::string> text;
    std::string error;
};

FileText readBoundedFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace vitrana::import
