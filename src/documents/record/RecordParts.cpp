/*
 * Supplies the pieces that the record's sections share: tables with their headers and widths set,
 * the cells that name an option, texts for numbers and paths, and the block of command lines. Only
 * factsTable fills its rows; the other table helpers leave them to the caller. An empty project
 * path stands for a project whose file the record doesn't know, and it changes how the dataset is
 * named, how many commands are printed and how they are introduced.
 */
#include "documents/record/RecordSections.h"

#include <QDir>
#include <QFileInfo>

namespace vitrana::documents::record {

// The glazing and shading filters have no numeric threshold and get their names here; the other
// criteria take their label from criterionFigure.
QString criterionName(FilterCriterion c)
{
    switch (c) {
    case FilterCriterion::GlazingType: return QStringLiteral("Glazing type");
    case FilterCriterion::Shading: return QStringLiteral("Without shading device");
    default: return utf8Text(criterionFigure(c).label);
    }
}

// A two-column table of a name and what it holds.
Table factsTable(const QList<QPair<QString, QString>>& facts)
{
    Table table;
    table.fontSize = 9;
    // The widths add up to 515, as do those of the tables in writeCriteria and writeImpact; widen
    // one column only by narrowing the other.
    table.widths << 110 << 405;
    table.header << TableCell{QStringLiteral("Of the record")} << TableCell{QStringLiteral("Is")};
    for (const auto& [name, value] : facts)
        table.rows << QList<TableCell>{TableCell{name, Qt::transparent, true}, TableCell{value}};
    return table;
}

// The caller chooses both widths and adds rows of two cells; figures are aligned right so that
// their digits line up.
Table figureListTable(const QString& name, double nameWidth, const QString& figure, double figureWidth)
{
    Table table;
    table.fontSize = 9;
    table.widths << nameWidth << figureWidth;
    table.alignments << Qt::AlignLeft << Qt::AlignRight;
    table.header << TableCell{name} << TableCell{figure};
    return table;
}

// A table that lists options with their names, then columns of its own.
Table optionTable(const QStringList& extraHeaders, const QList<double>& extraWidths)
{
    Table table;
    // The name column takes what the number column and the extra columns leave of TextWidth, so
    // the extra widths must add up to less than that. The sum starts from 0.0 because an integer 0
    // would cut off fractions of a width.
    table.widths << NumberWidth
                 << TextWidth - NumberWidth - std::accumulate(extraWidths.begin(), extraWidths.end(), 0.0);
    table.widths << extraWidths;
    // Only the first two columns are aligned here; a caller that wants its own columns aligned
    // appends one alignment for each, as writeFront does.
    table.alignments << Qt::AlignLeft << Qt::AlignLeft;
    table.header << TableCell{QStringLiteral("Option")} << TableCell{QStringLiteral("Name")};
    for (const QString& header : extraHeaders)
        table.header << TableCell{header};
    return table;
}

// These two cells match the first two columns of optionTable, so a caller appends its own cells
// after them in the order of its extra headers.
QList<TableCell> optionCells(const Record& r, int option)
{
    return {TableCell{entryText(option)}, TableCell{QString::fromStdString(r.d.optionName(option))}};
}

QString recordDatasetPath(const DecisionRecordInputs& inputs)
{
    const ProjectDataset& dataset = inputs.project.dataset;
    if (dataset.builtIn)
        return {};
    const QString stored = QString::fromStdString(dataset.path);
    // Without a project file there is no folder to be relative to: data/set.csv stays as stored,
    // while /data/set.csv is cut down to set.csv.
    if (inputs.projectPath.isEmpty())
        return QFileInfo(stored).isRelative() ? stored : QFileInfo(stored).fileName();
    // With a project file the path is given from that file's folder, where the printed commands
    // are to be run: for a project in /work/a, /work/data/set.csv becomes ../data/set.csv.
    const QString path = QString::fromStdString(projectDatasetPath(inputs.projectPath.toStdString(), dataset.path));
    return QFileInfo(inputs.projectPath).absoluteDir().relativeFilePath(path);
}

QString recordProjectFile(const DecisionRecordInputs& inputs) { return QFileInfo(inputs.projectPath).fileName(); }

QString whereCommandsRun(const DecisionRecordInputs& inputs)
{
    return inputs.projectPath.isEmpty() ? QString() : QStringLiteral(", run in the project file's folder,");
}

// A section's command lines: with the project's flags, then, when the
// record knows the project file, with --project.
void writeSectionCommands(PdfCanvas& canvas, const Record& r, std::string_view command,
                          const std::vector<std::string>& extra, const std::vector<std::string>& projectExtra)
{
    // These arguments serve the second command only, which takes projectExtra, while the first
    // takes extra. The bare file name is enough because the lead-in says to run the commands in
    // the project file's folder.
    std::vector<std::string> projectArgs = {std::string(command), "--project", recordProjectFile(r.in).toStdString()};
    projectArgs.insert(projectArgs.end(), projectExtra.begin(), projectExtra.end());
    const std::string dataset = recordDatasetPath(r.in).toStdString();
    QStringList lines = {QStringLiteral("$ ")
                         + QString::fromStdString(projectCommandLine(command, r.in.project, r.d, dataset, extra))};
    if (!r.in.projectPath.isEmpty())
        lines << QStringLiteral("$ ") + QString::fromStdString(cliCommandLine(projectArgs));
    const QString leadIn = r.in.projectPath.isEmpty()
                               ? QStringLiteral("This vitrana-cli command gives the same:")
                               : QStringLiteral("These vitrana-cli commands%1 give the same, with the project's "
                                                "flags and with the project file as saved:")
                                     .arg(whereCommandsRun(r.in));
    // Room is asked for the lead-in and the commands together, before either is drawn, to keep
    // them from being parted. The size of 9 must match the one given to paragraph, or the measured
    // height is wrong.
    canvas.ensureRoom(canvas.paragraphHeight(leadIn, 9) + canvas.codeHeight(lines));
    canvas.paragraph(leadIn, 9);
    canvas.code(lines);
}

QString shortestText(double value) { return utf8Text(shortestNumberText(value)); }
QString roundedText(double value) { return utf8Text(roundedFigureText(value)); }
QString entryOrNone(const std::optional<int>& option) { return option ? entryText(*option) : QStringLiteral("none"); }

}  // namespace vitrana::documents::record
