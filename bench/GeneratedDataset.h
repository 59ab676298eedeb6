// A dataset file of any number of options for the benchmarks: the
// compiled-in options again and again, each figure scaled a little so that
// no two options are alike.
#pragma once

#include "core/dataset/FacadeDataset.h"
#include "core/dataset/Options.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vitrana::bench {

inline double scaled(double value, int option, int salt)
{
    const int step = (option * 7919 + salt * 104729) % 41 - 20;
    return value * (1.0 + step / 200.0);
}

inline void writeOrientationRow(std::ostream& out, const OptionRecord& base, int option, int orientation)
{
    const int o = orientation - 1;
    out << orientationName(orientation) << ',' << scaled(base.peakHeating[o], option, 1) << ','
        << scaled(base.peakCooling[o], option, 2) << ',' << scaled(base.peakSolar[o], option, 3) << ','
        << scaled(base.annualHeating[o], option, 4) << ',' << scaled(base.annualCooling[o], option, 5) << '\n';
}

// The CSV text of a dataset of optionCount options, as "vitrana-cli dataset"
// writes it (the cost index is left for the reader to work out).
inline std::string generatedDatasetCsv(int optionCount)
{
    const FacadeDataset builtIn = FacadeDataset::loaded();
    std::ostringstream out;
    out.precision(6);
    out << "option,name,glazing_type,shading,daylight_factor,cost,orientation,"
           "peak_heating,peak_cooling,peak_solar,annual_heating,annual_cooling\n";
    for (int option = 1; option <= optionCount; ++option) {
        const int baseNumber = (option - 1) % builtIn.optionCount() + 1;
        const OptionRecord base = builtIn.record(baseNumber);
        for (int orientation = 1; orientation <= OrientationCount; ++orientation) {
            out << option << ",Generated option " << option << ',' << base.glazingType << ',' << base.shading << ','
                << scaled(base.daylightFactor, option, 6) << ',' << scaled(base.cost, option, 7) << ',';
            writeOrientationRow(out, base, option, orientation);
        }
    }
    return out.str();
}

inline std::vector<std::string_view> csvFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t comma; (comma = line.find(',')) != std::string_view::npos; line.remove_prefix(comma + 1))
        fields.push_back(line.substr(0, comma));
    fields.push_back(line);
    return fields;
}

// The same records as JSON, as "vitrana-cli dataset --format json" writes
// them (the generated fields hold no comma or quote).
inline std::string generatedDatasetJson(int optionCount)
{
    const std::string csv = generatedDatasetCsv(optionCount);
    std::string_view rest = csv;
    const auto nextLine = [&rest] {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return line;
    };
    const std::vector<std::string_view> keys = csvFields(nextLine());
    std::string json = "{\n  \"records\": [\n";
    while (!rest.empty()) {
        const std::vector<std::string_view> fields = csvFields(nextLine());
        json += "    {";
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const bool text = keys[i] == "name" || keys[i] == "orientation";
            json += (i ? ", \"" : "\"") + std::string(keys[i]) + "\": ";
            json += text ? "\"" + std::string(fields[i]) + "\"" : std::string(fields[i]);
        }
        json += rest.empty() ? "}\n" : "},\n";
    }
    return json + "  ]\n}\n";
}

}  // namespace vitrana::bench
