/*
 * Takes a chosen file through reading, a preview dialog and the write of one dataset file beside
 * it. The first line that is no "#" line decides which of two importers reads the file.
 * Cancelling, errors in the study and a refused replacement each return an empty path before
 * anything is written, as the write is the last step.
 */
#include "app/StudyImport.h"

#include "app/BackgroundWork.h"
#include "app/ImportStudyDialog.h"
#include "core/dataset/RegularFile.h"
#include "core/import/EnergyPlusStudy.h"
#include "core/import/ParametricTable.h"
#include "gui/Prompts.h"

#include <QDir>
#include <QFileInfo>

namespace vitrana {
namespace {

// A parametric table has in: columns in its first line that is no "#" line.
bool isParametricTable(const QString& path)
{
    const FileReading file = readRegularFile(path.toStdString(), 1u << 20, "1 MiB");
    // A view into file.bytes, so file must outlive text and header.
    std::string_view text = file.bytes;
    // Each turn drops one "#" line with its newline. For a last line without one, such as "#abc",
    // find gives npos, min picks 3 and all 4 characters go, so the loop ends on an empty text.
    while (text.starts_with('#'))
        text.remove_prefix(std::min(text.find('\n'), text.size() - 1) + 1);
    const std::string_view header = text.substr(0, text.find('\n'));
    return header.find("in:") != std::string_view::npos || header.find("IN:") != std::string_view::npos;
}

// A study's runs are read until the user cancels; a table is read whole.
import::ImportResult readStudy(const QString& path,
                               const CancelFlag& cancelled){const std::filesystem::path file = path.toStdString();
if (isParametricTable(path))
    return import::importParametricTable(file);
import::StudyOptions options;
// The flag is captured by reference, which holds because the import runs within this call.
options.stopped = [&cancelled] { return cancelled.load(); };
return import::importEnergyPlusStudy(file, options);
}  // namespace

QString targetOf(const QString& studyPath)
{
    const QFileInfo study(studyPath);
    // Only the last suffix is dropped: tower.v2.csv gives tower.v2-dataset.csv in the same folder.
    return study.dir().filePath(study.completeBaseName() + QStringLiteral("-dataset.csv"));
}

bool mayWrite(QWidget* parent, const QString& target)
{
    if (!QFileInfo::exists(target))
        return true;
    const QString question =
        QStringLiteral("%1 already exists. Do you want to replace it?").arg(QDir::toNativeSeparators(target));
    return ChoiceBox::ask(parent, question, {QStringLiteral("Replace"), QStringLiteral("Cancel")}) == 0;
}

QStringList lines(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

}  // namespace vitrana

QString importStudy(QWidget* parent, const QString& folder)
{
    const QString path =
        OpenFileDialog::ask(parent, QStringLiteral("Import Study"),
                            QStringLiteral("Studies and parametric tables (*.csv);;All files (*)"), folder);
    if (path.isEmpty())
        return {};
    // The path is captured by value, so the reading work depends on no local of this function.
    const std::optional<import::ImportResult> read =
        readInBackground(parent, QStringLiteral("Importing %1").arg(QFileInfo(path).fileName()),
                         [path](const CancelFlag& cancelled) { return readStudy(path, cancelled); });
    if (!read)
        return {};  // cancelled: nothing is written
    const import::ImportResult& result = *read;
    if (!result.dataset) {
        showErrorMessage(parent, QStringLiteral("The study was not imported:\n") + lines(result.errors).join(u'\n'));
        return {};
    }
    const QString target = targetOf(path);
    ImportStudyDialog dialog(*result.dataset, path, QDir::toNativeSeparators(target), parent);
    // The question about replacing comes only after the dialog is accepted, and only when the
    // target exists.
    if (dialog.exec() != QDialog::Accepted || !mayWrite(parent, target))
        return {};
    // An empty text means the file was written; otherwise it holds the reason shown to the user.
    const std::string failure = replaceRegularFile(target.toStdString(), import::datasetText(*result.dataset));
    if (!failure.empty()) {
        showErrorMessage(parent, QStringLiteral("The dataset could not be written to %1: %2")
                                     .arg(QDir::toNativeSeparators(target), QString::fromStdString(failure)));
        return {};
    }
    return target;
}

}  // namespace vitrana
