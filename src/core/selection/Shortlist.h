#pragma once

#include <string>
#include <vector>

namespace vitrana {

enum class Verdict { Keep, Maybe, Reject };

// An option put on the shortlist, with what the team decided of it.
struct ShortlistEntry {
    int option = 0;
    Verdict verdict = Verdict::Maybe;
    std::string note;

    bool operator==(const ShortlistEntry&) const = default;
};

// The options a project compares side by side: at most eight, each once,
// in the order they were added.
class Shortlist {
public:
    static constexpr int MaxEntries = 8;
    // Fewer than this make no comparison.
    static constexpr int MinCompared = 2;

    const std::vector<ShortlistEntry>& entries() const { return m_entries; }
    int size() const { return static_cast<int>(m_entries.size()); }
    bool contains(int option) const;
    bool isFull() const { return size() >= MaxEntries; }

    // Adds an option as "maybe"; false when it is there already or the list
    // is full.
    bool add(int option);
    // Adds an entry as it was saved; false as for add.
    bool add(ShortlistEntry entry);
    void remove(int option);
    void setVerdict(int option, Verdict verdict);
    void setNote(int option, std::string note);
    // Drops the options a dataset no longer holds.
    template <typename Holds> void keepOnly(Holds holds)
    {
        std::erase_if(m_entries, [&](const ShortlistEntry& entry) { return !holds(entry.option); });
    }

    bool operator==(const Shortlist&) const = default;

private:
    ShortlistEntry* find(int option);

    std::vector<ShortlistEntry> m_entries;
};

// "keep", "maybe", "reject": as a project file writes a verdict.
const char* verdictKey(Verdict verdict);
bool verdictFromKey(const std::string& key, Verdict& verdict);

}  // namespace vitrana
