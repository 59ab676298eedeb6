// vitrana-documents DIR: writes the Data folder's PDFs into DIR.
#include "DocumentSet.h"
#include "WindowPictures.h"

#include <QApplication>
#include <QHashFunctions>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr char Help[] = R"(Usage: vitrana-documents DIR

Writes the documents of Vitrana's Data folder into DIR, creating it: a
summary report of each option ("Option 1.pdf" to "Option 37.pdf"), the
comparison matrix (matrix.pdf), the technical document
("technical document.pdf") and the user guide (help.pdf). Every figure in
them comes from the dataset built into Vitrana.

Each document is written to a hidden temporary file in DIR, checked to be
complete and then renamed over its final name, so that a failed run never
leaves an empty or cut document and never replaces a good one.

Exit status: 0 when all documents were written; 1 when any failed (each is
named on stderr with its cause, the others are still written); 2 on a usage
error.
)";

// The help text on stdout; a failed write is a failure like any other.
int printHelp()
{
    const bool written = std::fputs(Help, stdout) >= 0 && std::fflush(stdout) == 0;
    if (!written)
        std::fprintf(stderr, "vitrana-documents: could not write the help: %s\n", std::strerror(errno));
    return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
        return printHelp();
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: vitrana-documents DIR (see --help)\n");
        return 2;
    }
    // Fonts and objects land in the files in hash order: a fixed seed makes
    // two runs write the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("QT_QPA_PLATFORM", "offscreen");  // pictures of the windows are rendered off screen
    QApplication app(argc, argv);
    const auto failed =
        vitrana::documents::writeAllDocuments(QString::fromLocal8Bit(argv[1]), vitrana::documents::takeGuidePictures);
    for (const vitrana::documents::DocumentFailure& failure : failed)
        std::fprintf(stderr, "vitrana-documents: could not write %s: %s\n", qPrintable(failure.name),
                     qPrintable(failure.cause));
    return failed.isEmpty() ? 0 : 1;
}
