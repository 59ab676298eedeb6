#include "core/dataset/RegularFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vitrana {
namespace {

std::string systemError(int error) { return std::strerror(error); }

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Closes now, since close() may be where a write error shows; false then.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Why what a stat names cannot be read or written as a file; nothing when it is one.
std::optional<std::string> notRegular(const struct stat& status)
{
    if (S_ISREG(status.st_mode))
        return std::nullopt;
    if (S_ISDIR(status.st_mode))
        return "it is a folder, not a regular file";
    return "it is not a regular file (a device, a pipe or a socket)";
}

// Reads what is left of the descriptor's file into bytes, at most limit + 1
// bytes in all so that a file that grew past the limit shows it.
bool readUpTo(int fd, std::string& bytes, std::size_t expected, std::size_t limit)
{
    bytes.reserve(std::min(expected, limit) + 1 + ReadingSlack);
    bytes.resize(std::min(expected, limit) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > limit)
                break;
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    bytes.reserve(filled + ReadingSlack);
    return true;
}

// The file a path names once symbolic links are followed, so that the link
// stays and its target is replaced; the path itself when it is no link.
std::string linkTarget(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return path;
        target.resize(static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        path = target.starts_with('/') || slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
    }
    return path;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permissions a new file of this process gets.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives the temporary file the replaced file's permissions, owner and
// group (the owner only where the process may give it), or a new file's.
bool carryOver(int fd, const std::optional<struct stat>& replaced)
{
    if (!replaced)
        return ::fchmod(fd, newFileMode()) == 0;
    if (replaced->st_uid != ::geteuid() || replaced->st_gid != ::getegid()) {
        // Where the owner is out of reach the group may still be given.
        [[maybe_unused]] const bool owned = ::fchown(fd, replaced->st_uid, replaced->st_gid) == 0
                                            || ::fchown(fd, static_cast<uid_t>(-1), replaced->st_gid) == 0;
    }
    return ::fchmod(fd, replaced->st_mode & 07777) == 0;
}

// A hidden temporary file beside the target, removed when it goes out of
// scope unless it was renamed over the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target)
        : m_path(folderOf(target) + "/." + nameOf(target) + ".XXXXXX"), m_fd(::mkostemp(m_path.data(), O_CLOEXEC))
    {
        m_error = m_fd.get() < 0 ? errno : 0;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (!m_renamed && m_fd.get() >= 0)
            ::unlink(m_path.c_str());
    }

    int openError() const { return m_error; }
    const std::string& path() const { return m_path; }
    int fd() const { return m_fd.get(); }

    // Makes the contents durable, then puts them in the target's place.
    std::string commit(const std::string& target, const std::optional<struct stat>& replaced)
    {
        if (!carryOver(m_fd.get(), replaced) || ::fsync(m_fd.get()) != 0 || !m_fd.close())
            return systemError(errno);
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            return systemError(errno);
        m_renamed = true;
        return {};
    }

private:
    std::string m_path;
    Descriptor m_fd;
    int m_error = 0;
    bool m_renamed = false;
};

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

FileReading readRegularFile(const std::string& path, std::size_t limit, std::string_view limitText)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {{}, systemError(errno)};
    if (const std::optional<std::string> refusal = notRegular(status))
        return {{}, *refusal};
    // Not blocking, should what is there by now be a pipe after all.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return {{}, systemError(errno)};
    if (::fstat(fd.get(), &status) != 0)
        return {{}, systemError(errno)};
    if (const std::optional<std::string> refusal = notRegular(status))
        return {{}, *refusal};
    const std::string tooLarge = "it is larger than " + std::string(limitText);
    if (static_cast<std::size_t>(status.st_size) > limit)
        return {{}, tooLarge};
    FileReading reading;
    if (!readUpTo(fd.get(), reading.bytes, static_cast<std::size_t>(status.st_size), limit))
        return {{}, systemError(errno)};
    if (reading.bytes.size() > limit)
        return {{}, tooLarge};
    return reading;
}

std::string replaceRegularFile(const std::string& path, const TemporaryFill& fill)
{
    const std::string target = linkTarget(path);
    std::optional<struct stat> replaced;
    if (struct stat status{}; ::stat(target.c_str(), &status) == 0) {
        if (const std::optional<std::string> refusal = notRegular(status))
            return *refusal;
        replaced = status;
    } else if (errno != ENOENT) {
        return systemError(errno);
    }
    TemporaryFile temporary(target);
    if (temporary.openError() != 0)
        return systemError(temporary.openError());
    if (std::string failure = fill(temporary.path()); !failure.empty())
        return failure;
    return temporary.commit(target, replaced);
}

std::string replaceRegularFile(const std::string& path, std::string_view bytes)
{
    return replaceRegularFile(
        path, [bytes](const std::string& temporaryPath) { return writeFileBytes(temporaryPath, bytes); });
}

std::string writeFileBytes(const std::string& path, std::string_view bytes)
{
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0 || !writeAll(fd.get(), bytes) || !fd.close())
        return systemError(errno);
    return {};
}

void ignoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace vitrana
