#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vitrana::import {

// Why a run's file gave no figures: what is wrong, and what was expected.
class RunFileError : public std::runtime_error {
public:
    RunFileError(const std::string& what, std::string expected)
        : std::runtime_error(what), m_expected(std::move(expected))
    {
    }
    const std::string& expected() const { return m_expected; }

private:
    std::string m_expected;
};

// Runs are read side by side, each connection by one thread at a time:
// SQLite need not count its memory under a lock all connections share.
// Made on the first RunDatabase; it takes effect only when nothing in the
// process has used SQLite before, so a program that writes with SQLite
// first calls it first.
void configureSqliteForRuns();

// One result row of a query, valid during the call that gets it.
class RunRow {
public:
    explicit RunRow(sqlite3_stmt* statement) : m_statement(statement) {}
    bool isNull(int column) const;
    double number(int column) const;
    std::string text(int column) const;

private:
    sqlite3_stmt* m_statement;
};

// An EnergyPlus SQLite output opened read-only: the file is checked to be
// a regular SQLite file of its full length before SQLite sees it, opened
// immutable (no lock taken, nothing written beside it), and every query
// stops at a row limit and at the time limit of the whole file. Every
// failure throws RunFileError.
class RunDatabase {
public:
    RunDatabase(const std::filesystem::path& path, std::chrono::milliseconds timeLimit);
    ~RunDatabase();
    RunDatabase(const RunDatabase&) = delete;
    RunDatabase& operator=(const RunDatabase&) = delete;

    bool hasTable(const std::string& name);
    // Runs the query with the texts bound to ?1, ?2, … and calls back once
    // per row; more than maxRows rows is a RunFileError naming `what`.
    void each(const std::string& sql, const std::vector<std::string>& texts, std::size_t maxRows,
              const std::string& what, const std::function<void(const RunRow&)>& row);
    // Calls back with the four numbers `columns` selects ("a, b, c, d") of
    // each row of `from` ("FROM ReportData WHERE …"), from within SQLite's
    // own loop over the rows: a long table is read in one pass without a
    // step out of SQLite per row.
    using Numbers = std::array<double, 4>;
    void eachNumbers(const std::string& columns, const std::string& from, const std::string& what,
                     const std::function<void(const Numbers&)>& row);

private:
    [[noreturn]] void fail(int code, const std::string& during) const;

    sqlite3* m_db = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
    std::chrono::milliseconds m_timeLimit;
};

}  // namespace vitrana::import
