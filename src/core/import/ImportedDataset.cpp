/*
 * Writes an imported dataset as CSV text, with or without its source lines in front.
 */
#include "core/import/ImportedDataset.h"

#include "core/selection/CsvText.h"

namespace vitrana::import {
namespace {

void appendRow(std::string& text, const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        text += (i == 0 ? "" : ",") + csvField(cells[i]);
    text += '\n';
}

// A source line on one line, whatever the paths in it hold.
std::string oneLine(std::string line)
{
    // A line break inside a path would end the "#" line early and leave its rest to be read as
    // part of the table.
    for (char& c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return line;
}

}  // namespace

std::string tableText(const ImportedDataset& dataset)
{
    std::string text;
    appendRow(text, dataset.header);
    for (const std::vector<std::string>& row : dataset.rows)
        appendRow(text, row);
    return text;
}

std::string datasetText(const ImportedDataset& dataset)
{
    std::string text;
    for (const std::string& line : dataset.sourceLines)
        text += "# source: " + oneLine(line) + '\n';
    // The header has to follow the last source line directly.
    return text + tableText(dataset);
}

}  // namespace vitrana::import
