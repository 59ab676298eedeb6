/*
 * Reads a whole regular file into memory up to a byte limit, giving its text or a message saying
 * why not. The file is opened first and checked through its descriptor, so the checks and the
 * reads concern the same file even if the path changes meanwhile.
 */
#include "core/import/ImportFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vitrana::import {
namespace {

std::string cause(int error)
{
    switch (error) {
    case ENOENT: return "the file does not exist";
    case ELOOP: return "the path is a loop of symbolic links";
    case EACCES: return "the file cannot be read: permission denied";
    default: return std::string("the file cannot be read: ") + std::strerror(error);
    }
}

}  // namespace

FileText readBoundedFile(const std::filesystem::path& path, std::size_t limit)
{
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {std::nullopt, cause(errno)};
    struct stat status {};
    std::string error;
    std::string text;
    if (::fstat(fd, &status) != 0)
        error = cause(errno);
    else if (S_ISDIR(status.st_mode))
        error = "the path is a folder";
    else if (!S_ISREG(status.st_mode))
        error = "the path is not a regular file";
    else if (static_cast<std::size_t>(status.st_size) > limit)
        error = "the file is larger than " + std::to_string(limit / (1024 * 1024)) + " MiB";
    // Skipped when a check above failed. The limit is tested again for each block, as a file can
    // grow after fstat; exactly limit bytes still pass.
    for (char buffer[65536]; error.empty();) {
        const ssize_t read = ::read(fd, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            error = cause(errno);
        else if (read == 0)
            break;
        else if (text.size() + static_cast<std::size_t>(read) > limit)
            error = "the file is larger than " + std::to_string(limit / (1024 * 1024)) + " MiB";
        else
            text.append(buffer, static_cast<std::size_t>(read));
    }
    ::close(fd);
    if (!error.empty())
        return {std::nullopt, error};
    return {std::move(text), {}};
}

}  // namespace vitrana::import
