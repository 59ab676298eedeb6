// Renders the program's SVG icon to PNG files, one per size:
//   vitrana-render-icon ICON.svg FOLDER SIZE...
// writes FOLDER/icon-SIZE.png. Runs at build time, so the program itself
// never loads the SVG machinery.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: vitrana-render-icon ICON.svg FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "vitrana-render-icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "vitrana-render-icon: cannot create %s\n", argv[2]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        // Written whole or not at all; flushed first, since commit() misses a
        // write error that only the final flush meets.
        QSaveFile file(folder.filePath(QStringLiteral("icon-%1.png").arg(size)));
        if (size <= 0 || !file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.flush()
            || !file.commit()) {
            std::fprintf(stderr, "vitrana-render-icon: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
