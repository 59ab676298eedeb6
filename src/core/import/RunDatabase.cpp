/*
 * Checks a run's file by hand, opens it read-only with SQLite and runs queries on it, with
 * SQLite's error codes turned into RunFileError. The constructor takes the steps in order:
 * checkFile on the path, the process-wide SQLite settings, the opening through an escaped URI,
 * then a progress handler that watches one deadline shared by all later queries. hasTable and
 * eachNumbers both go through each, which prepares, binds, steps and counts the rows. fail is the
 * one place where a result code becomes a message, and it does not return.
 */
#include "core/import/RunDatabase.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace vitrana::import {
namespace {

constexpr std::size_t HeaderSize = 100;
constexpr char SqliteMagic[] = "SQLite format 3";  // and its terminating NUL
// SQLite calls pastDeadline about once per this many virtual machine instructions: a smaller
// number reads the clock more often, a larger one notices the deadline later.
constexpr int ProgressSteps = 1000;
const std::string RunExpected = "an EnergyPlus SQLite output, eplusout.sql";

// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        // A failed open leaves -1 here, which is not a descriptor to close.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same number twice, the second time perhaps after another open had
    // been given it.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::string openFailure(int error)
{
    switch (error) {
    case ENOENT: return "the file does not exist";
    case ELOOP: return "the path is a loop of symbolic links";
    case EACCES: return "the file cannot be read: permission denied";
    case EISDIR: return "the path is a folder";
    default: return std::string("the file cannot be opened: ") + std::strerror(error);
    }
}

std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "the path is a folder";
    if (S_ISFIFO(mode))
        return "the path is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "the path is a device, not a regular file";
    if (S_ISSOCK(mode))
        return "the path is a socket, not a regular file";
    return "the path is not a regular file";
}

std::uint32_t bigEndian32(const unsigned char* bytes)
{
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8)
           | std::uint32_t{bytes[3]};
}

// The file's header says it is SQLite and how long it is: a file shorter
// than that was cut off while it was copied or written.
void checkHeader(const unsigned char* header, std::size_t read, off_t size)
{
    // The comparison covers 16 bytes, the NUL included, so an empty file or one shorter than that
    // is told as not SQLite rather than as truncated.
    if (read < sizeof SqliteMagic || std::memcmp(header, SqliteMagic, sizeof SqliteMagic) != 0)
        throw RunFileError("the file is not an SQLite database", RunExpected);
    if (read < HeaderSize)
        throw RunFileError("the file is truncated: " + std::to_string(size) + " bytes", RunExpected);
    // The page size is two big-endian bytes, and 65536, which does not fit in them, is stored as
    // 1: bytes 10 00 (hex) give 4096, bytes 00 01 give 65536.
    const std::uint32_t pageSize = header[16] == 0 && header[17] == 1 ? 65536u : (header[16] << 8) | header[17];
    const std::uint32_t pages = bigEndian32(header + 28);
    // The page count can be relied on only when the change counter at 24 equals the number at 92,
    // noted when the count was written; otherwise the length is not checked.
    const bool pagesValid = bigEndian32(header + 24) == bigEndian32(header + 92);
    // Widened before multiplying: 1048576 pages of 4096 bytes are 2^32 bytes, which would wrap to
    // 0 in 32 bits.
    const auto expected = static_cast<std::uint64_t>(pages) * pageSize;
    // Only a shorter file is refused: 10 pages of 4096 bytes need 40960, so 40000 bytes fail while
    // 41000 pass.
    if (pagesValid && pages > 0 && static_cast<std::uint64_t>(size) < expected)
        throw RunFileError("the file is truncated: " + std::to_string(size) + " bytes of the "
                               + std::to_string(expected) + " its header gives",
                           "the whole file as EnergyPlus wrote it");
}

// Only a regular file of its full length is given to SQLite, so that a
// FIFO or a device is never read and a cut-off copy is told as such.
void checkFile(const std::filesystem::path& path)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before its type could
    // be looked at.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        throw RunFileError(openFailure(errno), RunExpected);
    struct stat status {};
    // Asks about the open descriptor, not the path again, so the type, the size and the header
    // bytes all belong to the same file.
    if (::fstat(fd.get(), &status) != 0)
        throw RunFileError(openFailure(errno), RunExpected);
    if (!S_ISREG(status.st_mode))
        throw RunFileError(kindOf(status.st_mode), RunExpected);
    std::array<unsigned char, HeaderSize> header{};
    const ssize_t read = ::pread(fd.get(), header.data(), header.size(), 0);
    if (read < 0)
        throw RunFileError(std::string("the file cannot be read: ") + std::strerror(errno), RunExpected);
    // A short read is passed on as it is, since checkHeader tells a file under 100 bytes from its
    // count.
    checkHeader(header.data(), static_cast<std::size_t>(read), status.st_size);
}

// A URI naming the file, every byte but the unreserved ones escaped, that
// opens it read-only and immutable.
std::string uriOf(const std::filesystem::path& path)
{
    std::string uri = "file:";
    // The bytes are taken as unsigned so that those from 0x80 up print as two hex digits: a UTF-8
    // é becomes %C3%A9. A "?" in a name becomes %3F and so cannot begin the parameters added at
    // the end.
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                           || std::strchr("/-._~", c) != nullptr;
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?mode=ro&immutable=1";
}

// A result other than 0 makes SQLite stop the running statement with SQLITE_INTERRUPT, which fail
// tells as the time limit.
int pastDeadline(void* deadline)
{
    return std::chrono::steady_clock::now() > *static_cast<std::chrono::steady_clock::time_point*>(deadline) ? 1 : 0;
}

// Finalises a statement when it goes.
class Statement {
public:
    explicit Statement(sqlite3_stmt* statement) : m_statement(statement) {}
    // Finalising null does nothing, so a statement that failed to prepare may be held too.
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_statement; }

private:
    sqlite3_stmt* m_statement;
};

// The callback of eachNumbers as SQLite calls it, an aggregate's step; an
// exception stops the query and is thrown again once SQLite has returned.
struct NumbersSink {
    // Held by reference: the callback has to live until the query has ended.
    const std::function<void(const RunDatabase::Numbers&)>& row;
    std::exception_ptr failure;
};

// Runs once per table row inside SQLite's C code, which a C++ exception must not cross, so it is
// kept in the sink and the query is ended with an SQL error instead. A NULL value arrives as 0.0.
void numbersStep(sqlite3_context* context, int, sqlite3_value** values)
{
    auto* sink = static_cast<NumbersSink*>(sqlite3_user_data(context));
    try {
        sink->row({sqlite3_value_double(values[0]), sqlite3_value_double(values[1]), sqlite3_value_double(values[2]),
                   sqlite3_value_double(values[3])});
    } catch (...) {
        sink->failure = std::current_exception();
        sqlite3_result_error(context, "stopped", -1);
    }
}

// The rows have been handed over in the steps; the aggregate still has to give one result, and
// null will do.
void numbersFinal(sqlite3_context* context) { sqlite3_result_null(context); }

}  // namespace

void configureSqliteForRuns()
{
    static std::once_flag configured;
    std::call_once(configured, [] {
        // Refused, and harmless, when SQLite has been started already.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        // Comes after the setting, because sqlite3_config is refused once the library is
        // initialised.
        sqlite3_initialize();
    });
}

bool RunRow::isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }

// NULL reads as 0.0, so a caller that must tell the two apart asks isNull first.
double RunRow::number(int column) const { return sqlite3_column_double(m_statement, column); }

std::string RunRow::text(int column) const
{
    // The text is fetched before its length, so that sqlite3_column_bytes counts the bytes of the
    // UTF-8 form. NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))) : "";
}

RunDatabase::RunDatabase(const std::filesystem::path& path, std::chrono::milliseconds timeLimit)
    : m_deadline(std::chrono::steady_clock::now() + timeLimit), m_timeLimit(timeLimit)
{
    checkFile(path);
    configureSqliteForRuns();
    const int code = sqlite3_open_v2(uriOf(path).c_str(), &m_db,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK)
        fail(code, "opening it");
    sqlite3_extended_result_codes(m_db, 1);
    // SQLite keeps the address of m_deadline, so the object must stay where it was built. The
    // deadline was set before checkFile, so the checks and all queries draw on the same time.
    sqlite3_progress_handler(m_db, ProgressSteps, pastDeadline, &m_deadline);
}

// Statements live only inside each, so none is left open, which sqlite3_close needs to succeed.
RunDatabase::~RunDatabase() { sqlite3_close(m_db); }

bool RunDatabase::hasTable(const std::string& name)
{
    bool found = false;
    // Tables and views share one set of names, so one row is enough as limit. The comparison minds
    // case: "zones" does not find "Zones".
    each("SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1", {name}, 1, "sqlite_master",
         [&](const RunRow&) { found = true; });
    return found;
}

void RunDatabase::each(const std::string& sql, const std::vector<std::string>& texts, std::size_t maxRows,
                       const std::string& what, const std::function<void(const RunRow&)>& row)
{
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
    // Takes the statement before the code is looked at, so it is finalised on every way out, a
    // throwing callback included.
    const Statement statement(raw);
    if (prepared != SQLITE_OK)
        fail(prepared, "reading " + what);
    // SQLite numbers parameters from 1, so texts[0] goes to ?1.
    for (std::size_t i = 0; i < texts.size(); ++i)
        sqlite3_bind_text(raw, static_cast<int>(i) + 1, texts[i].c_str(), static_cast<int>(texts[i].size()),
                          SQLITE_TRANSIENT);
    std::size_t count = 0;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        // Counted before the callback: with a limit of 2, the callback gets two rows and the third
        // throws.
        if (++count > maxRows)
            throw RunFileError("more than " + std::to_string(maxRows) + " rows of " + what,
                               "a run of at most that many");
        row(RunRow(raw));
    }
    if (code != SQLITE_DONE)
        fail(code, "reading " + what);
}

void RunDatabase::eachNumbers(const std::string& columns, const std::string& from, const std::string& what,
                              const std::function<void(const Numbers&)>& row)
{
    // The sink is on the stack while SQLite holds its address, so the function is taken away again
    // before this method returns or passes a RunFileError on.
    NumbersSink sink{row, nullptr};
    const auto define = [&](NumbersSink* with) {
        // SQLITE_DIRECTONLY keeps views and triggers in the file from calling the function. Null
        // callbacks remove it.
        return sqlite3_create_function_v2(m_db, "vitrana_rows", 4, SQLITE_UTF8 | SQLITE_DIRECTONLY, with, nullptr,
                                          with ? numbersStep : nullptr, with ? numbersFinal : nullptr, nullptr);
    };
    if (const int code = define(&sink); code != SQLITE_OK)
        fail(code, "reading " + what);
    try {
        // The limit of 1 counts the aggregate's single result; the table rows fed to it are not
        // counted, and only the deadline bounds them.
        each("SELECT vitrana_rows(" + columns + ") " + from, {}, 1, what, [](const RunRow&) {});
    } catch (const RunFileError&) {
        define(nullptr);
        // An exception from the callback comes back from each as a plain SQL error, so the kept
        // one is thrown in its place.
        if (sink.failure)
            std::rethrow_exception(sink.failure);
        throw;
    }
    define(nullptr);
}

void RunDatabase::fail(int code, const std::string& during) const
{
    // Without a connection there is no message to ask for, only the general text of the code.
    const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
    // Extended codes keep the primary one in the low byte: 267, a form of SQLITE_CORRUPT, gives
    // 11.
    switch (code & 0xff) {
    case SQLITE_NOTADB: throw RunFileError("the file is not an SQLite database", RunExpected);
    case SQLITE_CORRUPT:
        throw RunFileError("the file is damaged (" + message + ") while " + during,
                           "the whole file as EnergyPlus wrote it");
    case SQLITE_INTERRUPT:
        throw RunFileError("reading the file took longer than " + std::to_string(m_timeLimit.count()) + " ms",
                           "a run read within the time limit");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw RunFileError("the file is locked", "a run no program is writing");
    default: throw RunFileError("SQLite failed while " + during + ": " + message, RunExpected);
    }
}

}  // namespace vitrana::import
