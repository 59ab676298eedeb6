/*
 * Makes a decision record from nothing but a project file's path. The project is read first,
 * because it says which dataset to use; the dataset is then read and hashed, and both go to
 * writeDecisionRecord with the date. Each step that fails ends the work with one line of text, and
 * an empty text means that the PDF was written.
 */
#include "documents/record/ProjectRecord.h"

#include "core/dataset/DatasetFile.h"
#include "core/dataset/FacadeDataset.h"
#include "core/project/ProjectFile.h"
#include "documents/pdf/DocumentWriter.h"
#include "documents/record/DecisionRecord.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <optional>

namespace vitrana::documents {
namespace {

// The dataset a project names, with its name and SHA-256, or the one line
// that says why it cannot be used.
struct ProjectDatasetReading {
    // Tells success from failure: the caller tests this, not the error text, before it uses the
    // other fields.
    std::optional<FacadeDataset> dataset;
    QString name;
    QString sha256;
    QString error;
};

ProjectDatasetReading readProjectDataset(const QString& projectPath, const Project& project)
{
    if (project.dataset.builtIn)
        return {FacadeDataset::loaded(), builtInDatasetName(), {}, {}};
    const QString path = QString::fromStdString(projectDatasetPath(projectPath.toStdString(), project.dataset.path));
    // The bytes are read once and serve both the parsing and the SHA-256 below, so the hash
    // belongs to the very content the record was made from.
    const FileReading bytes = readDatasetBytes(path.toStdString());
    if (!bytes.error.empty())
        return {std::nullopt,
                {},
                {},
                QStringLiteral("%1: its dataset %2 cannot be read: %3")
                    .arg(projectPath, path, QString::fromStdString(bytes.error))};
    DatasetFileResult read = readDatasetText(path.toStdString(), bytes.bytes, bytes.bytes.capacity());
    // Has to come before the next branch, which takes the first error and would have none to take
    // here.
    if (read.errors.empty() && !read.dataset)
        return {std::nullopt, {}, {}, QStringLiteral("%1: its dataset %2 cannot be read").arg(projectPath, path)};
    if (!read.dataset) {
        // One line reports the first error and counts the rest: three errors give the first
        // followed by "(and 2 more)".
        const QString more =
            read.errors.size() > 1 ? QStringLiteral(" (and %1 more)").arg(read.errors.size() - 1) : QString();
        return {std::nullopt, {}, {}, QString::fromStdString(read.errors.front()) + more};
    }
    return {
        std::move(read.dataset),
        QFileInfo(path).fileName(),
        QString::fromLatin1(QCryptographicHash::hash(QByteArrayView(bytes.bytes), QCryptographicHash::Sha256).toHex()),
        {}};
}

}  // namespace

QString builtInDatasetName() { return QStringLiteral("Built-in dataset"); }

QString writeProjectFileRecord(const QString& projectPath, const QString& pdfPath, BuildingChanceSolver chance)
{
    const ProjectReading reading = readProjectFile(projectPath.toStdString());
    if (!reading.project)
        return QString::fromStdString(reading.error);
    const ProjectDatasetReading dataset = readProjectDataset(projectPath, *reading.project);
    if (!dataset.dataset)
        return dataset.error;
    // The inputs hold references to the project and the dataset, so both readings must stay alive
    // until the record is written.
    const DecisionRecordInputs inputs{*reading.project,
                                      *dataset.dataset,
                                      dataset.name,
                                      dataset.sha256,
                                      QFileInfo(projectPath).absoluteFilePath(),
                                      documentDate().date(),
                                      chance};
    QString error;
    if (!writeDecisionRecord(inputs, pdfPath, error))
        return QStringLiteral("could not write %1: %2").arg(pdfPath, error);
    return {};
}

}  // namespace vitrana::documents
