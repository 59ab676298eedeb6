// A dataset file of any number of options for the benchmarks: the
// compiled-in options again and again, each figure scaled a little so that
// no two options are alike.
#pragma once

#include "FacadeDataset.h"
#include "Options.h"

#include <sstream>
#include <string>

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

}  // namespace vitrana::bench
