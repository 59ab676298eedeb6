// vitrana-documents [--dataset FILE] DIR: writes the Data folder's PDFs, or
// those of a dataset file, into DIR; vitrana-documents --project FILE
// --output FILE.pdf: a project's decision record.
#include "core/dataset/DatasetFile.h"
#include "core/dataset/RegularFile.h"
#include "core/selection/CandidateChance.h"
#include "documents/pictures/WindowPictures.h"
#include "documents/record/ProjectRecord.h"
#include "documents/reports/DocumentSet.h"

#include <QApplication>
#include <QFile>
#include <QHashFunctions>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace {

constexpr char Help[] = R"(Usage: vitrana-documents DIR
       vitrana-documents --dataset FILE DIR
       vitrana-documents --project FILE --output FILE.pdf

Writes the documents of Vitrana's Data folder into DIR, creating it: a
summary report of each option ("Option 1.pdf" to "Option 37.pdf"), the
comparison matrix (matrix.pdf), the technical document
("technical document.pdf") and the user guide (help.pdf). Every figure in
them comes from the dataset built into Vitrana.

With --dataset FILE, the documents of that dataset file instead (a file
that vitrana --dataset and vitrana-cli --dataset read): a summary report of
each of its options, the matrix and the technical document. A file with
problems writes nothing: each problem is one line on stderr, as
FILE:LINE:COLUMN: what is wrong (what was expected); the exit status is 2.

With --project FILE --output FILE.pdf, the decision record of a Vitrana
project file instead: its question, the options that pass, the near
misses, each criterion's impact, the cost and annual-total front, the
shortlist side by side with its verdicts and notes, the ranking by the
project's weights and its whole building when it has them, and the
vitrana-cli command lines that give the same. The project's dataset file is read
from the path the project names, relative to the project file.
SOURCE_DATE_EPOCH sets the record's date, as the documents' creation date.

Each document is written to a hidden temporary file in DIR (the record:
beside FILE.pdf), checked to be complete and then renamed over its final
name, so that a failed run never leaves an empty or cut document and never
replaces a good one. A symbolic link is written through to its file, a
replaced file keeps its permissions, and a name held by what is not a
regular file (a folder, a device, a pipe) is refused and left as it is.

Exit status: 0 when all documents were written; 1 when any failed (each is
named on stderr with its cause, the others are still written) or when the
project or its dataset cannot be read (one line on stderr); 2 on a usage
error or a dataset file with problems.
)";

constexpr char PictureScreen[] = R"({ "screens": [ { "name": "pictures", "x": 0, "y": 0, "width": 1920,
  "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
)";

// The help text on stdout; a failed write is a failure like any other.
int printHelp()
{
    const bool written = std::fputs(Help, stdout) >= 0 && std::fflush(stdout) == 0;
    if (!written)
        std::fprintf(stderr, "vitrana-documents: could not write the help: %s\n", std::strerror(errno));
    return written ? 0 : 1;
}

// Names each document that failed on stderr; the exit status of the run.
int reportFailures(const QList<vitrana::documents::DocumentFailure>& failed)
{
    for (const vitrana::documents::DocumentFailure& failure : failed)
        std::fprintf(stderr, "vitrana-documents: could not write %s: %s\n", qPrintable(failure.name),
                     qPrintable(failure.cause));
    return failed.isEmpty() ? 0 : 1;
}

// The documents of a dataset file; its problems on stderr when it has any.
int writeDatasetFileDocuments(const char* file, const char* folder)
{
    const vitrana::DatasetFileResult read = vitrana::readDatasetFile(file);
    if (!read.dataset) {
        for (const std::string& line : read.errors)
            std::fprintf(stderr, "%s\n", line.c_str());
        return 2;
    }
    return reportFailures(vitrana::documents::writeDatasetDocuments(*read.dataset, QString::fromLocal8Bit(folder)));
}

// The project file and the record's path of "--project FILE --output
// FILE.pdf", in either order; none when the arguments are not those.
std::optional<std::pair<const char*, const char*>> recordArguments(int argc, char** argv)
{
    const char* project = nullptr;
    const char* output = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char** value = std::strcmp(argv[i], "--project") == 0  ? &project
                             : std::strcmp(argv[i], "--output") == 0 ? &output
                                                                     : nullptr;
        if (!value || *value || argv[i + 1][0] == '\0')
            return std::nullopt;
        *value = argv[i + 1];
    }
    if (argc != 5 || !project || !output)
        return std::nullopt;
    return std::make_pair(project, output);
}

int writeRecord(const char* project, const char* output)
{
    const QString error = vitrana::documents::writeProjectFileRecord(
        QString::fromLocal8Bit(project), QString::fromLocal8Bit(output), vitrana::buildingCandidateChance);
    if (error.isEmpty())
        return 0;
    std::fprintf(stderr, "vitrana-documents: %s\n", qPrintable(error));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    vitrana::ignoreFileSizeLimitSignal();
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
        return printHelp();
    const bool asksRecord =
        argc > 1 && (std::strcmp(argv[1], "--project") == 0 || std::strcmp(argv[1], "--output") == 0);
    const auto record = recordArguments(argc, argv);
    if (asksRecord && !record) {
        std::fprintf(stderr, "usage: vitrana-documents --project FILE --output FILE.pdf (see --help)\n");
        return 2;
    }
    const bool withDataset = argc == 4 && std::strcmp(argv[1], "--dataset") == 0;
    const char* folder = argv[argc - 1];
    if (!record && (!(argc == 2 || withDataset) || folder[0] == '-')) {
        std::fprintf(stderr, "usage: vitrana-documents [--dataset FILE] DIR (see --help)\n");
        return 2;
    }
    // Fonts and objects land in the files in hash order: a fixed seed makes
    // two runs write the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    // Pictures of the windows are rendered off screen, on a screen with room
    // for the largest window, as a desktop has (offscreen's own is 800 × 600,
    // on which the charts window would scroll).
    QTemporaryFile screen;
    if (!screen.open() || screen.write(PictureScreen) != qint64(std::strlen(PictureScreen)) || !screen.flush()) {
        std::fprintf(stderr, "vitrana-documents: could not write a temporary file: %s\n",
                     qPrintable(screen.errorString()));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    QApplication app(argc, argv);
    if (record)
        return writeRecord(record->first, record->second);
    if (withDataset)
        return writeDatasetFileDocuments(argv[2], folder);
    return reportFailures(
        vitrana::documents::writeAllDocuments(QString::fromLocal8Bit(folder), vitrana::documents::takeGuidePictures));
}
