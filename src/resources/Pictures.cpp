#include "resources/Pictures.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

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
        return readPicture(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    QPixmap detailed = readPicture(path.left(dot) + QStringLiteral("@2x") + path.mid(dot));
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
