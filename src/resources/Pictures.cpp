#include "resources/Pictures.h"

#include "resources/RawPicture.h"

#include <QImageReader>
#include <QResource>

#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace vitrana::pictures {
namespace {

constexpr qreal StrokeWidth = 2.0;

void strokeBlack(QPainter& painter, const QPointF& topLeft, const QPainterPath& path)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(topLeft);
    painter.setPen(QPen(Qt::black, StrokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

// The picture in the file, read in the format its name ends with, straight
// into the pixmap: no detection of the format, no copy of the decoded
// picture and no entry in the pixmap cache.
QPixmap readPicture(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    QImageReader reader(path, path.mid(dot + 1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

// Maps only the pages of the picture that are read: the kernel would
// otherwise map the neighbouring pages of the library, other pictures
// among them, as it faults each one in.
void mapOnlyWhatIsRead(const uchar* data, qint64 size)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + static_cast<std::uintptr_t>(size)) / page * page;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_RANDOM);
}

// A raw picture shown from the resource's own bytes, which stay in place
// for the whole run: the pixmap neither decodes nor copies them.
QPixmap rawPicture(const QString& path)
{
    const QResource resource(path);
    RawPictureHeader header;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < qint64(sizeof header))
        return {};
    std::memcpy(&header, resource.data(), sizeof header);
    const qint64 rowBytes = qint64(header.width) * 4;
    if (header.width == 0 || header.height == 0 || resource.size() != qint64(sizeof header) + rowBytes * header.height)
        return {};
    mapOnlyWhatIsRead(resource.data(), resource.size());
    QImage pixels(resource.data() + sizeof header, int(header.width), int(header.height), rowBytes,
                  QImage::Format_RGB32);
    if (reinterpret_cast<std::uintptr_t>(pixels.constBits()) % alignof(std::uint32_t) != 0)
        pixels = pixels.copy();  // a picture's rows are read a pixel at a time
    return QPixmap::fromImage(pixels, Qt::NoFormatConversion);
}

}  // namespace

void drawCross(QPainter& painter, const QPointF& topLeft)
{
    QPainterPath cross;
    cross.moveTo(4, 4);
    cross.lineTo(12, 12);
    cross.moveTo(12, 4);
    cross.lineTo(4, 12);
    strokeBlack(painter, topLeft, cross);
}

void drawTick(QPainter& painter, const QPointF& topLeft)
{
    QPainterPath tick;
    tick.moveTo(2.5, 7.5);
    tick.lineTo(5.5, 10.5);
    tick.lineTo(11.5, 3.5);
    strokeBlack(painter, topLeft, tick);
}

QPixmap sharpPicture(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0)
        return rawPicture(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    QPixmap detailed = rawPicture(path.left(dot) + QStringLiteral("@2x") + path.mid(dot));
    detailed.setDevicePixelRatio(2.0);
    return detailed;
}

QIcon pngIcon(const QString& pathPattern, std::initializer_list<int> sizes)
{
    // Read as PNG outright: a file given to QIcon has its format detected,
    // which loads every image format plugin to ask it.
    QIcon icon;
    for (int size : sizes)
        icon.addPixmap(readPicture(pathPattern.arg(size)));
    return icon;
}

QIcon applicationIcon() { return pngIcon(QStringLiteral(":/pictures/icon-%1.png"), {16, 24, 32, 48, 64}); }

}  // namespace vitrana::pictures
