// Writes a PNG of every window, as a user opens it, under the light and a
// dark desktop palette: vitrana-screenshots FOLDER. The file names carry the
// scale the program runs at (QT_SCALE_FACTOR), e.g. Form1-dark-2x.png.
#include "EveryWindow.h"
#include "GuiTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <QStyle>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vitrana-screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "vitrana-screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    vitrana::test::EveryWindow every;
    const QString scale = QString::number(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? vitrana::test::darkDesktopPalette() : QApplication::style()->standardPalette());
        for (const QString& name : vitrana::test::everyWindowName()) {
            QWidget* window = every.open(name);
            // Written whole or not at all; flushed first, since commit() misses a
            // write error that only the final flush meets.
            QSaveFile file(
                folder.filePath(QStringLiteral("%1-%2-%3x.png")
                                    .arg(name, dark ? QStringLiteral("dark") : QStringLiteral("light"), scale)));
            if (!window || !file.open(QIODevice::WriteOnly) || !window->grab().save(&file, "PNG") || !file.flush()
                || !file.commit()) {
                std::fprintf(stderr, "vitrana-screenshots: cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
            vitrana::test::closeAllWindows();
        }
    }
    return 0;
}
