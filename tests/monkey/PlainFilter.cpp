/*
 * Works out in the plainest way which options the main window's filter should list, for the monkey
 * session to compare with what it shows. The options come either from the built-in tables or from
 * a random generator, whose records datasetCsv() also writes as a file for the program to open.
 * Both sides then start from the same figures. plainlyPassing() reads the controls directly and
 * returns nothing where it cannot tell the answer.
 */
#include "PlainFilter.h"

#include "core/dataset/BuiltInCatalogue.h"
#include "core/dataset/BuiltInFigures.h"
#include "core/dataset/FacadeDataset.h"
#include "core/selection/LeadingNumber.h"
#include "gui/main/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <sstream>

namespace vitrana {
namespace {

// The position here is the column of every peak figure, from 0 for North to 7 for North West. The
// built-in tables are read and the file is written in this order, so it cannot be changed alone.
constexpr std::array<const char*, 8> Compass = {"North", "North East", "East", "South East",
                                                "South", "South West", "West", "North West"};

// The threshold of a ticked box, or nothing.
std::optional<double> limit(const QCheckBox* tick, const QLineEdit* box)
{
    if (!tick->isChecked())
        return std::nullopt;
    return readLeadingNumber(box->text().toStdString());
}

// Without a maximum nothing is above it. A value equal to the maximum passes: 100 against 100 is
// not above, 100.1 is.
bool above(double value, const std::optional<double>& maximum) { return maximum && value > *maximum; }

// A figure from 10.0 to `top` with one decimal.
double figure(std::mt19937& random, int top)
{
    // Whole tenths are drawn and then divided: a top of 12 draws 100 to 120 and gives 10.0 to
    // 12.0. The top must be at least 10, or the range is upside down.
    return std::uniform_int_distribution<int>(100, top * 10)(random) / 10.0;
}

std::array<double, 8> byOrientation(std::mt19937& random, int top)
{
    std::array<double, 8> figures{};
    for (double& value : figures)
        value = figure(random, top);
    return figures;
}

}  // namespace

PlainOptions builtInOptions()
{
    const FacadeDataset builtIn = FacadeDataset::loaded();
    const std::vector<std::string>& types = builtIn.glazingTypes();
    PlainOptions options;
    for (std::size_t line = 0; line < catalogue().size(); ++line) {
        const CatalogueEntry& entry = catalogue()[line];
        PlainOption option{int(line) + 1,
                           QString::fromStdString(types[std::size_t(entry.glazingType - 1)]),
                           entry.shading != WithoutShading,
                           entry.daylightFactor,
                           double(entry.cost),
                           {},
                           {},
                           {}};
        for (std::size_t o = 0; o < Compass.size(); ++o) {
            // The figure tables have no option number of their own here: the same line must mean
            // the same option in the catalogue and in all three tables.
            option.peakHeating[o] = peakHeatingFigures()[line][o];
            option.peakCooling[o] = peakCoolingFigures()[line][o];
            option.peakSolar[o] = peakSolarFigures()[line][o];
        }
        options << option;
    }
    return options;
}

PlainOptions generatedOptions(std::mt19937& random, int count)
{
    const QStringList types = {QStringLiteral("Double Glazed"), QStringLiteral("Triple Glazed"),
                               QStringLiteral("Vacuum Glazed")};
    PlainOptions options;
    for (int i = 0; i < count; ++i) {
        PlainOption option;
        // Numbers run on from 101, so a count of 3 gives 101, 102 and 103. The draws below share
        // the session's generator, so changing their order or number changes the whole session of
        // a seed.
        option.number = 101 + i;
        option.glazingType = types[std::uniform_int_distribution<int>(0, 2)(random)];
        option.shading = std::uniform_int_distribution<int>(0, 1)(random) == 1;
        option.daylightFactor = figure(random, 12);
        option.cost = figure(random, 900);
        option.peakHeating = byOrientation(random, 120);
        option.peakCooling = byOrientation(random, 250);
        option.peakSolar = byOrientation(random, 300);
        options << option;
    }
    return options;
}

std::string datasetCsv(const PlainOptions& options)
{
    std::ostringstream out;
    out << "option,name,glazing_type,shading,daylight_factor,cost,orientation,peak_heating,peak_cooling,peak_solar,"
           "annual_heating,annual_cooling\n";
    for (const PlainOption& option : options) {
        // Each option takes eight lines, one for each orientation, with its own fields repeated on
        // each. The annual figures are fixed, as plainlyPassing() does not use them.
        for (std::size_t o = 0; o < Compass.size(); ++o) {
            // A stream writes six significant digits by default, enough for figures with one
            // decimal up to 900: 899.9 stays 899.9. The names hold no commas, so no field needs
            // quotes.
            out << option.number << ",Generated " << option.number << ',' << option.glazingType.toStdString() << ','
                << (option.shading ? "with" : "without") << ',' << option.daylightFactor << ',' << option.cost << ','
                << Compass[o] << ',' << option.peakHeating[o] << ',' << option.peakCooling[o] << ','
                << option.peakSolar[o] << ",10,50\n";
        }
    }
    return out.str();
}

std::optional<QStringList> plainlyPassing(const MainWindow& f, const PlainOptions& options)
{
    const std::optional<double> heating = limit(f.Chkbox_PeakHeating, f.TxtBox_PeakHeatingLoad);
    const std::optional<double> cooling = limit(f.ChkBox_PeakCooling, f.TxtBox_PeakCoolingLoad);
    const std::optional<double> solar = limit(f.ChkBox_PeakSolar, f.TxtBox_PeakSolar);
    const std::optional<double> daylight = limit(f.ChkBox_DF, f.TxtBox_DF);
    const std::optional<double> cost = limit(f.ChkBox_Cost, f.TxtBox_Cost);
    // The size, one past the last column, stands for no orientation found. The match is exact, so
    // "south west" and "North " find none.
    std::size_t column = Compass.size();
    for (std::size_t i = 0; i < Compass.size(); ++i) {
        if (f.Combo_Orientation->currentText() == QString::fromUtf8(Compass[i]))
            column = i;
    }
    // This asks whether a threshold is there, not what it is, so a threshold of 0 counts too.
    // Daylight and cost do not vary with orientation and need no column.
    const bool needsOrientation = heating || cooling || solar;
    if (needsOrientation && column == Compass.size())
        return std::nullopt;
    QStringList entries;
    for (const PlainOption& option : options) {
        // Daylight is a minimum and cost a maximum, and a value equal to its limit passes both.
        bool passes = !(daylight && option.daylightFactor < *daylight) && !above(option.cost, cost);
        if (needsOrientation) {
            passes = passes && !above(option.peakHeating[column], heating)
                     && !above(option.peakCooling[column], cooling) && !above(option.peakSolar[column], solar);
        }
        if (f.ChkBox_Glz_Type->isChecked())
            // The built-in names end in a blank ("Double Glazed "), which a file's names may take.
            passes = passes
                     && option.glazingType.trimmed()
                            == f.Select_Glz_Type->itemText(f.Select_Glz_Type->currentIndex()).trimmed();
        // A ticked box asks for options without shading; an unticked one lets both kinds through.
        if (f.ChkBox_Shading->isChecked())
            passes = passes && !option.shading;
        if (passes)
            entries << QStringLiteral("Option %1").arg(option.number);
    }
    return entries;
}

}  // namespace vitrana
