// vitrana-documents DIR: writes the Data folder's PDFs into DIR.
#include "DocumentSet.h"
#include "Look.h"

#include <QApplication>
#include <QHashFunctions>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vitrana-documents DIR\n");
        return 2;
    }
    // Fonts and objects land in the files in hash order: a fixed seed makes
    // two runs write the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("QT_QPA_PLATFORM", "offscreen");  // pictures of the windows are rendered off screen
    QApplication app(argc, argv);
    vitrana::look::installFonts();
    const QStringList failed = vitrana::documents::writeAllDocuments(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : failed)
        std::fprintf(stderr, "vitrana-documents: could not write %s\n", qPrintable(name));
    return failed.isEmpty() ? 0 : 1;
}
