// The dataset reader on any bytes: it either gives a dataset and no
// problem, or problems and no dataset; every problem names the file, and
// at most 20 are listed before the count of the rest. A JSON text it takes
// is JSON to a second parser too, which reads every byte: the reader's own
// walk takes some values unchecked.
#include "core/dataset/DatasetFile.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vitrana::DatasetFileResult result = vitrana::readDatasetText("fuzz.csv", text);
    if (result.dataset.has_value() == !result.errors.empty())
        std::abort();
    if (result.errors.size() > 21)
        std::abort();
    for (const std::string& line : result.errors) {
        if (!line.starts_with("fuzz.csv:"))
            std::abort();
    }
    if (result.dataset && result.dataset->optionCount() < 1)
        std::abort();
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (result.dataset && first != std::string_view::npos && text[first] == '{' && !nlohmann::json::accept(text))
        std::abort();
    return 0;
}
