// Renders an SVG drawing to a PNG or JPEG file (by the file's suffix),
// stretched to the size given in pixels:
//   vitrana-render-svg DRAWING.svg OUTPUT WIDTH HEIGHT
// Runs at build time, so the program itself never loads the SVG machinery.
#include "core/dataset/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int JpegQuality = 90;

QImage render(QSvgRenderer& drawing, const QSize& size, bool opaque)
{
    QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

// Written whole or not at all.
bool save(const QImage& image, const QString& fileName, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return QDir().mkpath(QFileInfo(fileName).absolutePath()) && buffer.open(QIODevice::WriteOnly)
           && image.save(&buffer, format, qstrcmp(format, "JPEG") == 0 ? JpegQuality : -1)
           && vitrana::replaceRegularFile(QFile::encodeName(fileName).toStdString(), bytes.toStdString()).empty();
}

}  // namespace

int main(int argc, char** argv)
{
    vitrana::ignoreFileSizeLimitSignal();
    if (argc != 5) {
        std::fprintf(stderr, "usage: vitrana-render-svg DRAWING.svg OUTPUT WIDTH HEIGHT\n");
        return 2;
    }
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "vitrana-render-svg: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QSize size(QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
    const bool jpeg = output.endsWith(QStringLiteral(".jpg"));
    if (size.isEmpty() || !save(render(drawing, size, jpeg), output, jpeg ? "JPEG" : "PNG")) {
        std::fprintf(stderr, "vitrana-render-svg: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
