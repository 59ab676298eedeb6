#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <random>
#include <string>

namespace vitrana {

class MainWindow;

// One option's figures as the session knows them, apart from any reader.
struct PlainOption {
    int number = 0;
    QString glazingType;
    bool shading = false;
    double daylightFactor = 0;
    double cost = 0;
    std::array<double, 8> peakHeating{}, peakCooling{}, peakSolar{};
};
using PlainOptions = QList<PlainOption>;

// The compiled-in options, from the compiled-in figures.
PlainOptions builtInOptions();

// `count` options of random figures with one decimal, numbered from 101,
// and the CSV text of a dataset file that holds them.
PlainOptions generatedOptions(std::mt19937& random, int count);
std::string datasetCsv(const PlainOptions& options);

// The entries "Show Façade Options" should list for what the main window's
// controls hold now, worked out from the options' figures with none of the
// filter's code; nothing when the run must be refused (a peak criterion
// ticked with no orientation named).
std::optional<QStringList> plainlyPassing(const MainWindow& form, const PlainOptions& options);

}  // namespace vitrana
