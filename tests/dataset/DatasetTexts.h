// Dataset texts the dataset tests share: valid files of any number of
// options as CSV and as JSON, and a dataset's every figure as one text.
#pragma once

#include "core/dataset/FacadeDataset.h"
#include "core/dataset/Options.h"

#include <string>

namespace vitrana::testing_texts {

inline const std::string Header = "option,name,glazing_type,shading,daylight_factor,cost,cost_index,orientation,"
                                  "peak_heating,peak_cooling,peak_solar,annual_heating,annual_cooling";

// One row of option `number` at an orientation, its loads growing with the
// orientation so that rows differ.
inline std::string row(int number, int orientation, const std::string& name = "")
{
    const std::string o = std::to_string(orientation);
    return std::to_string(number) + "," + (name.empty() ? "Option " + std::to_string(number) : name)
           + ",1,1,4.5,400,100," + std::string(orientationName(orientation)) + "," + o + "0," + o + "1," + o + "2,1."
           + o + ",2." + o + "\n";
}

// A valid file of options 1..count, eight rows each.
inline std::string validCsv(int count, const std::string& header = Header)
{
    std::string text = header + "\n";
    for (int number = 1; number <= count; ++number) {
        for (int orientation = 1; orientation <= OrientationCount; ++orientation)
            text += row(number, orientation);
    }
    return text;
}

inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The records of validCsv(count) as JSON, one per line after the first.
inline std::string validJson(int count)
{
    std::string json = "{\"records\": [\n";
    for (int number = 1; number <= count; ++number) {
        for (int orientation = 1; orientation <= OrientationCount; ++orientation) {
            const std::string o = std::to_string(orientation);
            json += std::string(json.ends_with("[\n") ? "" : ",\n") + "{\"option\": " + std::to_string(number)
                    + ", \"name\": \"Option " + std::to_string(number)
                    + "\", \"glazing_type\": 1, \"shading\": 1, \"daylight_factor\": 4.5, \"cost\": 400, "
                      "\"cost_index\": 100, \"orientation\": \""
                    + std::string(orientationName(orientation)) + "\", \"peak_heating\": " + o
                    + "0, \"peak_cooling\": " + o + "1, \"peak_solar\": " + o + "2, \"annual_heating\": 1." + o
                    + ", \"annual_cooling\": 2." + o + "}";
        }
    }
    return json + "\n]}\n";
}

// Every figure of every option, to compare two datasets.
inline std::string everything(const FacadeDataset& d)
{
    std::string text;
    for (int number : d.optionNumbers()) {
        const OptionRecord r = d.record(number);
        text += r.name + "|" + d.glazingTypeName(number) + "|" + std::to_string(r.shading) + "|"
                + std::to_string(r.daylightFactor) + "|" + std::to_string(r.cost) + "|" + std::to_string(r.costIndex);
        for (const OrientationRow* rows :
             {&r.peakHeating, &r.peakCooling, &r.peakSolar, &r.annualHeating, &r.annualCooling})
            for (double v : *rows)
                text += "|" + std::to_string(v);
        for (const OrientationRow& own : r.own)
            for (double v : own)
                text += "|" + std::to_string(v);
        text += "\n";
    }
    return text + "benchmark " + std::to_string(d.benchmarkOption());
}

}  // namespace vitrana::testing_texts
