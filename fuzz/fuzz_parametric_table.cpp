// The parametric table reader on any bytes: it either gives a dataset and
// no problem, or problems and no dataset, each naming the file; a dataset it
// gives has eight rows per option as wide as its header, and the file it
// writes reads back through the dataset reader with the same options.
// The first byte chooses the options: bit 0 names the orientation column
// "Orientation", bit 1 makes "EUI" higher-is-better.
#include "core/dataset/DatasetFile.h"
#include "core/import/ParametricTable.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    vitrana::import::TableOptions options;
    if (data[0] & 1)
        options.orientationColumn = "Orientation";
    if (data[0] & 2)
        options.higher = {"EUI"};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const vitrana::import::ImportResult result = vitrana::import::importParametricText("fuzz.csv", text, options);
    if (result.dataset.has_value() == !result.errors.empty() || result.errors.size() > 21)
        std::abort();
    for (const std::string& line : result.errors) {
        if (!line.starts_with("fuzz.csv:"))
            std::abort();
    }
    if (!result.dataset)
        return 0;
    const vitrana::import::ImportedDataset& d = *result.dataset;
    if (d.optionCount < 1 || d.rows.size() != static_cast<std::size_t>(d.optionCount) * 8)
        std::abort();
    for (const std::vector<std::string>& row : d.rows) {
        if (row.size() != d.header.size())
            std::abort();
    }
    const vitrana::DatasetFileResult back = vitrana::readDatasetText("back.csv", vitrana::import::datasetText(d));
    if (!back.dataset || back.dataset->optionCount() != d.optionCount)
        std::abort();
    return 0;
}
