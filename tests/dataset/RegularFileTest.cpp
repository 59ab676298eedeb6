// Reading and replacing files: what is not a regular file is refused before
// a byte is read or written, links are written through, a replaced file
// keeps its permissions, and a failed write leaves nothing behind.
#include "core/dataset/RegularFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vitrana;
namespace fs = std::filesystem;

namespace {

// Gives each test a fresh folder of its own and removes it afterwards. As a test knows everything
// it put there, it can compare names() with an exact list and so notice a temporary file left
// behind or an entry that vanished.
class Folder : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, so the path has to be a mutable string. m_folder
        // takes it only once the folder exists.
        std::string pattern = (fs::temp_directory_path() / "vitrana-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    // The iterator skips only "." and "..", so hidden names are listed too, which matters because
    // the temporary file's name starts with a dot. Subfolders are listed but not entered.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
            found.push_back(entry.path().filename().string());
        // Directory order is unspecified; sorting makes the list comparable with a literal one.
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path m_folder;
};

// The unnamed stream is destroyed at the end of the statement, so the file is flushed and closed
// before the caller goes on.
void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string contents(const std::string& path)
{
    std::ostringstream text;
    // An empty file inserts no characters and only sets the failbit of text, so str() still
    // returns an empty string.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

mode_t modeOf(const std::string& path)
{
    struct stat status {};
    // lstat does not follow a link, so the mode is that of the entry itself. It holds the type
    // bits as well, hence the mask 07777 where a caller wants permissions alone.
    EXPECT_EQ(::lstat(path.c_str(), &status), 0);
    return status.st_mode;
}

// A character device like /dev/null (1, 3), made where the test may remove it.
void makeNullDevice(const std::string& path) { ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); }

using Reading = std::pair<std::string, std::string>;  // bytes, error

// Pairs bytes and error so that one comparison checks both: a refusal must bring no bytes, a
// success no error. The wording "100 bytes" is fixed and matches the default limit, which the
// tests here rely on.
Reading read(const std::string& path, std::size_t limit = 100)
{
    FileReading reading = readRegularFile(path, limit, "100 bytes");
    return {reading.bytes, reading.error};
}

TEST_F(Folder, ReadsARegularFileAndOneThroughALink)
{
    put(path("a.csv"), "option\n1\n");
    fs::create_symlink("a.csv", path("link.csv"));
    EXPECT_EQ(read(path("a.csv")), Reading("option\n1\n", ""));
    EXPECT_EQ(read(path("link.csv")), Reading("option\n1\n", ""));
    // An empty file is a success, told from a refusal only by its empty error.
    put(path("empty.csv"), "");
    EXPECT_EQ(read(path("empty.csv")), Reading("", ""));
}

TEST_F(Folder, RefusesWhatIsNoRegularFileBeforeReading)
{
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);  // reading it would wait for a writer for ever
    makeNullDevice(path("null"));
    fs::create_directory(path("folder"));
    const std::string notRegular = "it is not a regular file (a device, a pipe or a socket)";
    EXPECT_EQ(read(path("fifo")), Reading("", notRegular));
    EXPECT_EQ(read(path("null")), Reading("", notRegular));
    EXPECT_EQ(read("/dev/zero"), Reading("", notRegular));  // would never end
    EXPECT_EQ(read(path("folder")), Reading("", "it is a folder, not a regular file"));
    EXPECT_EQ(read(path("missing")), Reading("", "No such file or directory"));
}

TEST_F(Folder, RefusesAFileOverTheLimitWithoutReadingIt)
{
    put(path("limit.csv"), std::string(100, 'x'));
    // The limit is inclusive: 100 bytes are read whole, 101 are refused.
    EXPECT_EQ(read(path("limit.csv")), Reading(std::string(100, 'x'), ""));
    put(path("over.csv"), std::string(101, 'x'));
    EXPECT_EQ(read(path("over.csv")), Reading("", "it is larger than 100 bytes"));
    // Sparse: reading it would take 64 GiB.
    put(path("huge.csv"), "");
    // The cast comes before the shift because 64 << 30 does not fit a 32-bit int.
    fs::resize_file(path("huge.csv"), std::uintmax_t(64) << 30);
    EXPECT_EQ(read(path("huge.csv")), Reading("", "it is larger than 100 bytes"));
}

TEST_F(Folder, ReplacesAFileWholeKeepingItsPermissions)
{
    put(path("record.pdf"), "old");
    // 0600 differs from the 0644 a new file gets under the common umask 022, so the check below
    // can tell kept permissions from default ones.
    ASSERT_EQ(::chmod(path("record.pdf").c_str(), 0600), 0);
    EXPECT_EQ(replaceRegularFile(path("record.pdf"), "new contents"), "");
    EXPECT_EQ(contents(path("record.pdf")), "new contents");
    EXPECT_EQ(modeOf(path("record.pdf")) & 07777, 0600u);
    EXPECT_EQ(names(), std::vector<std::string>{"record.pdf"});
}

TEST_F(Folder, GivesANewFileTheUsualPermissions)
{
    // A new file should get 0666 without the mask's bits: 0666 & ~027 = 0640. The umask belongs to
    // the whole process, so it is put back before the results are checked.
    const mode_t mask = ::umask(027);
    const std::string error = replaceRegularFile(path("new.csv"), "x");
    ::umask(mask);
    EXPECT_EQ(error, "");
    EXPECT_EQ(modeOf(path("new.csv")) & 07777, 0640u);
}

TEST_F(Folder, WritesThroughALinkToItsTarget)
{
    fs::create_directory(path("real"));
    put(path("real/project.vitrana"), "old");
    ASSERT_EQ(::chmod(path("real/project.vitrana").c_str(), 0640), 0);
    fs::create_symlink("real/project.vitrana", path("link.vitrana"));
    // Two links in a row, each relative to its own folder, lead to a file in another folder. Both
    // must still be links afterwards; renaming a new file onto either name would have replaced the
    // link itself.
    fs::create_symlink("link.vitrana", path("link-to-link.vitrana"));
    EXPECT_EQ(replaceRegularFile(path("link-to-link.vitrana"), "new"), "");
    EXPECT_TRUE(fs::is_symlink(path("link.vitrana")));
    EXPECT_TRUE(fs::is_symlink(path("link-to-link.vitrana")));
    EXPECT_EQ(contents(path("real/project.vitrana")), "new");
    EXPECT_EQ(modeOf(path("real/project.vitrana")) & 07777, 0640u);
    // A link to nothing yet makes its target.
    fs::create_symlink("real/later.csv", path("dangling.csv"));
    EXPECT_EQ(replaceRegularFile(path("dangling.csv"), "made"), "");
    EXPECT_TRUE(fs::is_symlink(path("dangling.csv")));
    EXPECT_EQ(contents(path("real/later.csv")), "made");
}

TEST_F(Folder, RefusesToReplaceWhatIsNoRegularFile)
{
    makeNullDevice(path("null"));
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_directory(path("folder"));
    fs::create_symlink("null", path("link-to-null"));
    const std::string notRegular = "it is not a regular file (a device, a pipe or a socket)";
    for (const char* name : {"null", "fifo", "link-to-null"})
        EXPECT_EQ(replaceRegularFile(path(name), "x"), notRegular) << name;
    EXPECT_EQ(replaceRegularFile(path("folder"), "x"), "it is a folder, not a regular file");
    // Writing to /dev/full fails with "No space left on device", so getting the refusal text
    // instead shows that the type was checked first.
    EXPECT_EQ(replaceRegularFile("/dev/full", "x"), notRegular);
    // A rename over a device or pipe would succeed and leave a regular file under its name, so the
    // types are checked as well as the errors.
    EXPECT_TRUE(S_ISCHR(modeOf(path("null"))));
    EXPECT_TRUE(S_ISFIFO(modeOf(path("fifo"))));
    EXPECT_TRUE(fs::is_symlink(path("link-to-null")));
    EXPECT_EQ(names(), (std::vector<std::string>{"fifo", "folder", "link-to-null", "null"}));
}

TEST_F(Folder, AFailedFillLeavesTheOldFileAndNoTemporaryOne)
{
    put(path("matrix.pdf"), "old");
    std::string seen;
    // This overload hands the callback a temporary path to fill. The text it returns is the error,
    // passed on unchanged, and it keeps the half-written file from taking the final name.
    const std::string error = replaceRegularFile(path("matrix.pdf"), [&](const std::string& temporary) {
        seen = temporary;
        put(temporary, "half");
        return std::string("the file is cut short");
    });
    EXPECT_EQ(error, "the file is cut short");
    // The temporary file lies beside its target because a rename is atomic only within one file
    // system.
    EXPECT_EQ(fs::path(seen).parent_path(), m_folder);
    EXPECT_TRUE(fs::path(seen).filename().string().starts_with(".matrix.pdf."));
    EXPECT_EQ(contents(path("matrix.pdf")), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"matrix.pdf"});
}

TEST_F(Folder, AMissingFolderSaysSo)
{
    EXPECT_EQ(replaceRegularFile(path("no such folder/a.csv"), "x"), "No such file or directory");
    EXPECT_EQ(names(), std::vector<std::string>{});
}

// Under a file-size limit, the write fails with its cause instead of the
// signal ending the process, and the old file and folder stay as they were.
TEST_F(Folder, AFileSizeLimitFailsTheWriteWithItsCause)
{
    put(path("big.pdf"), "old");
    // The size limit holds for a whole process, and an unprivileged one cannot raise its hard
    // limit again, so a child takes it on and the test runner stays unaffected.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with EFBIG, "File too large". Here 100000 bytes meet a
        // limit of 4096.
        ignoreFileSizeLimitSignal();
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string error = replaceRegularFile(path("big.pdf"), std::string(100000, 'x'));
        // The child must not return into the test framework: its TearDown would remove the folder
        // the parent still checks. _Exit also skips exit handlers, and the exit code alone carries
        // the result.
        std::_Exit(error == "File too large" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contents(path("big.pdf")), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"big.pdf"});
}

}  // namespace
