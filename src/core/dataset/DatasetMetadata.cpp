/*
 * Moves a dataset's provenance between metadata items and the fields of DatasetProvenance. Both
 * directions go through fieldOf, which maps a key to its field: readProvenance to fill the fields
 * and report bad items, provenanceItems to list the ones worth writing.
 */
#include "core/dataset/DatasetMetadata.h"

#include <algorithm>
#include <array>

namespace vitrana {
namespace {

// Sets the order in which items are written. A key added here needs a branch in fieldOf too,
// because provenanceItems dereferences its result unchecked.
constexpr std::array<std::string_view, 4> MetadataKeys = {"title", "source", "cost basis", "currency"};
constexpr std::size_t LongestCurrency = 3;

std::string keyList()
{
    std::string list;
    for (std::string_view key : MetadataKeys)
        list += (list.empty() ? "" : ", ") + std::string(key);
    return list;
}

// "cost_basis" reads as "cost basis".
std::string spacedKey(std::string key)
{
    std::replace(key.begin(), key.end(), '_', ' ');
    return key;
}

std::size_t characterCount(std::string_view text)
{
    // Counts the bytes that do not continue a UTF-8 character: "€" is the three bytes E2 82 AC,
    // and only E2 counts, giving 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The text of a provenance a key names; for a const provenance, a const
// text.
template <typename Provenance> auto fieldOf(Provenance& provenance, std::string_view key) -> decltype(&provenance.title)
{
    if (key == "title")
        return &provenance.title;
    if (key == "source")
        return &provenance.source;
    if (key == "cost basis")
        return &provenance.costBasis;
    if (key == "currency")
        return &provenance.currency;
    return nullptr;
}

}  // namespace

DatasetProvenance readProvenance(const std::vector<MetadataItem>& items, std::vector<FileProblem>& problems)
{
    DatasetProvenance provenance;
    // Holds keys after spacedKey, so "cost_basis" and "cost basis" count as the same item.
    std::vector<std::string> seen;
    for (const MetadataItem& item : items) {
        const std::string key = spacedKey(item.key);
        std::string* field = fieldOf(provenance, key);
        if (!field) {
            problems.push_back({item.line, item.column, "the metadata item " + quotedText(item.key) + " is unknown",
                                "\"key: value\" with a key of " + keyList()});
        } else if (key == "source" && !provenance.source.empty()) {
            // A source may take several lines, as an import writes it.
            provenance.source += "; " + item.value;
        } else if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
            problems.push_back({item.line, item.column, "the metadata item " + quotedText(item.key) + " appears twice",
                                "each item once"});
        } else if (key == "currency" && (item.value.empty() || characterCount(item.value) > LongestCurrency)) {
            // A refused currency is not entered in seen, so a later one is judged by its own text
            // and not reported as a repeat.
            problems.push_back({item.line, item.column, "the currency " + quotedText(item.value) + " is no symbol",
                                "a currency symbol of 1 to 3 characters, such as € or CHF"});
        } else {
            *field = item.value;
            seen.push_back(key);
        }
    }
    return provenance;
}

std::vector<std::pair<std::string_view, std::string>> provenanceItems(const DatasetProvenance& provenance)
{
    std::vector<std::pair<std::string_view, std::string>> items;
    for (std::string_view key : MetadataKeys) {
        const std::string& value = *fieldOf(provenance, key);
        // The currency has a default, so it is compared with that and not with the empty text.
        // Leaving the default out loses nothing, as readProvenance starts from the same default.
        const bool stated = key == "currency" ? value != DatasetProvenance{}.currency : !value.empty();
        if (stated)
            items.emplace_back(key, value);
    }
    return items;
}

}  // namespace vitrana
