/*
 * Keeps the shortlist's entries in a vector in insertion order, with the option number as the key.
 * Adding refuses duplicates and overflow, while edits go through one private lookup and do nothing
 * for an option that isn't listed. Verdicts are turned into text keys and back through a single
 * table, so both directions agree.
 */
#include "core/selection/Shortlist.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vitrana {

namespace {

constexpr std::array<std::pair<Verdict, const char*>, 3> VerdictKeys = {{
    {Verdict::Keep, "keep"},
    {Verdict::Maybe, "maybe"},
    {Verdict::Reject, "reject"},
}};

}  // namespace

bool Shortlist::contains(int option) const
{
    return std::ranges::any_of(m_entries, [option](const ShortlistEntry& entry) { return entry.option == option; });
}

bool Shortlist::add(int option) { return add(ShortlistEntry{option, Verdict::Maybe, {}}); }

bool Shortlist::add(ShortlistEntry entry)
{
    if (isFull() || contains(entry.option))
        return false;
    m_entries.push_back(std::move(entry));
    return true;
}

void Shortlist::remove(int option)
{
    std::erase_if(m_entries, [option](const ShortlistEntry& entry) { return entry.option == option; });
}

void Shortlist::setVerdict(int option, Verdict verdict)
{
    if (ShortlistEntry* entry = find(option))
        entry->verdict = verdict;
}

void Shortlist::setNote(int option, std::string note)
{
    if (ShortlistEntry* entry = find(option))
        entry->note = std::move(note);
}

ShortlistEntry* Shortlist::find(int option)
{
    auto it = std::ranges::find(m_entries, option, &ShortlistEntry::option);
    return it == m_entries.end() ? nullptr : &*it;
}

const char* verdictKey(Verdict verdict)
{
    // VerdictKeys must hold a row for every Verdict, since the row found is dereferenced without a
    // check for the end.
    return std::ranges::find(VerdictKeys, verdict, &std::pair<Verdict, const char*>::first)->second;
}

// Matches the key exactly, case included; on an unknown key it returns false and leaves verdict as
// it was.
bool verdictFromKey(const std::string& key, Verdict& verdict)
{
    for (const auto& [value, text] : VerdictKeys) {
        if (key == text) {
            verdict = value;
            return true;
        }
    }
    return false;
}

}  // namespace vitrana
