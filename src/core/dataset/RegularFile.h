#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vitrana {

// The room a file's bytes keep past their end (bytes.capacity() is at least
// bytes.size() + ReadingSlack), which a parser reading blocks at a time may
// read without a copy of them.
inline constexpr std::size_t ReadingSlack = 64;

// What reading a file gave: its bytes, or why there are none ("it is a
// folder", "Permission denied", "it is larger than 16 MiB"), to follow
// "cannot be read: ".
struct FileReading {
    std::string bytes;
    std::string error;
};

// Reads a regular file whole (through symbolic links), refusing what is
// not one (a folder, a device, a pipe, a socket) before reading a byte,
// and never reading more than `limit` bytes: a larger file is refused,
// `limitText` ("16 MiB") naming the limit.
FileReading readRegularFile(const std::string& path, std::size_t limit, std::string_view limitText);

// Fills the temporary file at the path it is given; returns why it failed,
// or an empty text.
using TemporaryFill = std::function<std::string(const std::string& temporaryPath)>;

// Replaces the file at `path` whole or not at all. A symbolic link is
// followed to the file it names, which is replaced, the link staying; a
// target that exists and is not a regular file is refused ("it is not a
// regular file") and left alone. The new contents go to a hidden temporary
// file beside the target, which `fill` writes, and which is made durable and
// renamed over the target only when everything went well; on every failure
// it is removed. The replaced file's permissions (and owner and group, where
// the process may set them) carry over; a new file gets those any new file
// of the process gets. Returns why it failed ("No space left on device",
// "File too large"), or an empty text.
std::string replaceRegularFile(const std::string& path, const TemporaryFill& fill);
// The same with the contents in hand.
std::string replaceRegularFile(const std::string& path, std::string_view bytes);

// Writes the bytes to the file at the path, creating or emptying it first,
// for a TemporaryFill; why it failed, as the system says, or an empty text.
std::string writeFileBytes(const std::string& path, std::string_view bytes);

// Makes a write past the file-size limit (ulimit -f) fail with "File too
// large" instead of ending the process; every program calls it first.
void ignoreFileSizeLimitSignal();

}  // namespace vitrana
