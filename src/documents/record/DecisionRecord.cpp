/*
 * Turns one set of inputs into the decision record's PDF. The inputs become a Record once, and the
 * section writers then draw their parts of it on one canvas, so the order of the calls is the
 * order of the pages. The two writers kept here close the document: the project's notes, then the
 * command lines that give its lists again. All the drawing runs inside an atomic write, and the
 * error text that write returns decides the result.
 */
#include "documents/record/DecisionRecord.h"

#include "documents/pdf/AtomicWrite.h"
#include "documents/pdf/CompletePdf.h"
#include "documents/record/RecordSections.h"
#include "resources/BundledFonts.h"

namespace vitrana::documents {
namespace {

using namespace record;

void writeProjectNotes(PdfCanvas& canvas, const Record& r)
{
    if (r.in.project.notes.empty())
        return;
    canvas.section(QStringLiteral("Notes"));
    canvas.flowingText(QString::fromStdString(r.in.project.notes), 9);
}

// The three commands that give the record's lists, each with the
// arguments that set its question.
QStringList recordCommands(const std::function<std::string(std::string_view, std::vector<std::string>)>& line)
{
    // The distance passed to explain comes from the constant that defines a near miss, here the
    // text "10", so the command and the record cannot drift apart.
    const std::string within = QString::number(RecordNearMissPercent).toStdString();
    QStringList lines;
    for (const std::string& command : {line("options", {}), line("explain", {"--within", within}), line("pareto", {})})
        lines << QStringLiteral("$ ") + QString::fromStdString(command);
    return lines;
}

// Gives the three commands with the question spelled out as arguments, and again with --project
// when the project has a path. A project without a path gets the first form alone.
void writeCommandLines(PdfCanvas& canvas, const Record& r)
{
    const std::string dataset = recordDatasetPath(r.in).toStdString();
    const QStringList lines = recordCommands([&](std::string_view command, const std::vector<std::string>& extra) {
        return projectCommandLine(command, r.in.project, r.d, dataset, extra);
    });
    const QString leadIn = QStringLiteral("These vitrana-cli commands%1 give the lists above: the options that "
                                          "pass; why each option passes or fails, the near misses and each "
                                          "criterion's impact; the cost and annual-total front.")
                               .arg(whereCommandsRun(r.in));
    // The heights of the lead-in and the code are measured beforehand and asked for with the
    // heading, so that a page break does not part the three.
    canvas.section(QStringLiteral("Reproducing the lists"),
                   canvas.paragraphHeight(leadIn, 9) + canvas.codeHeight(lines));
    canvas.paragraph(leadIn, 9);
    canvas.code(lines);
    if (r.in.projectPath.isEmpty())
        return;
    const std::string project = recordProjectFile(r.in).toStdString();
    const QStringList fromFile = recordCommands([&](std::string_view command, std::vector<std::string> args) {
        // The arguments arrive holding just the extras, so the command and the project go in
        // front: explain with --within 10 becomes explain --project FILE --within 10.
        args.insert(args.begin(), {std::string(command), "--project", project});
        return cliCommandLine(args);
    });
    const QString fromFileLeadIn = QStringLiteral("The same, with the question read from the project file as saved:");
    canvas.ensureRoom(canvas.paragraphHeight(fromFileLeadIn, 9) + canvas.codeHeight(fromFile));
    canvas.paragraph(fromFileLeadIn, 9);
    canvas.code(fromFile);
}
}  // namespace

bool writeDecisionRecord(const DecisionRecordInputs& inputs, const QString& pdfPath, QString& error)
{
    const Record record{inputs};
    const DocumentInfo info{QStringLiteral("Vitrana decision record"),
                            QStringLiteral("The question, the options that pass, the shortlist and its verdicts of the "
                                           "project %1")
                                .arg(QString::fromStdString(inputs.project.name)),
                            QPageLayout::Portrait};
    fonts::registerBundledFonts();
    error = writeAtomically(
        pdfPath,
        [&](const QString& path) {
            // The document goes to the path the atomic write hands in, not to pdfPath. Drawing
            // straight to pdfPath would break the promise that a failed write leaves the old file
            // as it was.
            return writeDocument(path, info, [&](PdfCanvas& canvas) {
                canvas.heading(QStringLiteral("Decision record: %1").arg(QString::fromStdString(inputs.project.name)),
                               18);
                writeDecision(canvas, record);
                writeQuestion(canvas, record);
                writeCriteria(canvas, record);
                writePassing(canvas, record);
                writeNearMisses(canvas, record);
                writeImpact(canvas, record);
                writeFront(canvas, record);
                writeShortlist(canvas, record);
                writeRanking(canvas, record);
                writeBuilding(canvas, record);
                writeWholeLife(canvas, record);
                writeProjectNotes(canvas, record);
                writeCommandLines(canvas, record);
            });
        },
        pdfIncompleteness);
    return error.isEmpty();
}

}  // namespace vitrana::documents
