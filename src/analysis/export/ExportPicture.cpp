/*
 * Turns a picture into PNG or SVG bytes and a table into CSV text. savePicture and saveCsv hand
 * saveAs a file filter and a writer; the writer makes the content, and its false return is what
 * saveAs reports as a failure.
 */
#include "analysis/export/ExportPicture.h"

#include "analysis/export/ExportFile.h"

#include <QDate>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

namespace vitrana {
namespace {

bool writePng(QIODevice& file, const ExportPicture& picture, qreal ratio)
{
    // The image has more pixels, but the painter keeps the window's units: a 400 by 300 picture at
    // ratio 2 becomes 800 by 600 pixels, still painted as 400 by 300.
    QImage image(picture.size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    picture.paint(painter);
    painter.end();
    return image.save(&file, "PNG");
}

bool writeSvg(QIODevice& file, const ExportPicture& picture)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(picture.size);
    // A view box of the same size makes one painted unit one unit of the drawing.
    generator.setViewBox(QRect(QPoint(), picture.size));
    generator.setTitle(picture.title);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    picture.paint(painter);
    return painter.end();
}

}  // namespace

void savePicture(QWidget* parent, PictureFormat format, const QString& caption, const QString& name,
                 const std::function<ExportPicture()>& picture)
{
    const bool png = format == PictureFormat::Png;
    // The writer may capture by reference because saveAs runs it before returning.
    saveAs(parent, caption, png ? QStringLiteral("PNG pictures (*.png)") : QStringLiteral("SVG drawings (*.svg)"), name,
           [&](QIODevice& file) {
               const ExportPicture made = picture();
               return png ? writePng(file, made, parent->devicePixelRatioF()) : writeSvg(file, made);
           });
}

void saveCsv(QWidget* parent, const QString& name, const std::function<std::string()>& csv)
{
    saveAs(parent, QStringLiteral("Export Table"), QStringLiteral("CSV files (*.csv)"), name, [&](QIODevice& file) {
        const std::string text = csv();
        // A short write counts as a failure.
        return file.write(text.data(), qint64(text.size())) == qint64(text.size());
    });
}

QString exportDate()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom)
        .toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
}

}  // namespace vitrana
