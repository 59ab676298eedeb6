// Renders an SVG drawing to a PNG file, or, for an opaque picture, to a
// file of its raw pixels (a name ending in .rgb32, see RawPicture.h),
// stretched to the size given in pixels:
//   vitrana-render-svg DRAWING.svg OUTPUT WIDTH HEIGHT
// Runs at build time, so the program itself never loads the SVG machinery.
#include "core/dataset/RegularFile.h"
#include "resources/RawPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QImage render(QSvgRenderer& drawing, const QSize& size, bool opaque)
{
    QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

// The header, then the rows, which an RGB32 image holds without padding.
QByteArray rawBytes(const QImage& image)
{
    const vitrana::pictures::RawPictureHeader header{static_cast<std::uint32_t>(image.width()),
                                                     static_cast<std::uint32_t>(image.height())};
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return bytes;
}

// Written whole or not at all.
bool save(const QByteArray& bytes, const QString& fileName)
{
    return !bytes.isEmpty() && QDir().mkpath(QFileInfo(fileName).absolutePath())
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
    const bool raw = output.endsWith(QLatin1String(vitrana::pictures::RawPictureSuffix));
    if (size.isEmpty()
        || !save(raw ? rawBytes(render(drawing, size, true)) : pngBytes(render(drawing, size, false)), output)) {
        std::fprintf(stderr, "vitrana-render-svg: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
