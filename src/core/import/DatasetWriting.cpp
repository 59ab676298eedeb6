/*
 * Replaces a file's contents through a temporary file in the same folder, so that a reader of the
 * path finds either the old text or the complete new one. The text is written and flushed, the
 * mode set and the file closed before the rename; the first problem met skips the remaining steps
 * except closing, and the temporary file is then removed.
 */
#include "core/import/DatasetWriting.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vitrana::import {
namespace {

namespace fs = std::filesystem;

std::string failure(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// The mode a new file gets: read and write for all, less the umask.
mode_t newFileMode()
{
    // The umask can only be read by setting it, so the second call puts it back. A mask of 022
    // gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::optional<std::string> writeAll(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return failure("a write to the file failed", errno);
        // A write may take only part of the text, so the next one continues after the bytes
        // already accepted.
        done += static_cast<std::size_t>(written);
    }
    // Flushing before the rename keeps the target's name from pointing at data that has not
    // reached the disk.
    if (::fsync(fd) != 0)
        return failure("a write to the file failed", errno);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> writeWholeFile(const fs::path& path, const std::string& text)
{
    std::error_code error;
    fs::path target = path;
    // Renaming over the link itself would replace the link and leave the file it names unchanged.
    if (fs::is_symlink(fs::symlink_status(path, error)))
        target = fs::weakly_canonical(path, error);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return target.string() + " is not a regular file";
    std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failure("the file cannot be written", errno);
    std::optional<std::string> problem = writeAll(fd, text);
    // mkstemp creates the file readable and writable by its owner only, so the mode must be set
    // explicitly; the mask 07777 drops the file-type bits from st_mode.
    if (!problem && ::fchmod(fd, exists ? existing.st_mode & 07777 : newFileMode()) != 0)
        problem = failure("the file's mode cannot be set", errno);
    if (::close(fd) != 0 && !problem)
        problem = failure("a write to the file failed", errno);
    if (!problem && std::rename(temporary.c_str(), target.c_str()) != 0)
        problem = failure("the file cannot be replaced", errno);
    if (problem)
        ::unlink(temporary.c_str());
    return problem;
}

}  // namespace vitrana::import
