#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <string>

class QPainter;
class QWidget;

namespace vitrana {

enum class PictureFormat { Png, Svg };

// What a window's picture export draws: its size in the window's pixels,
// its title (the SVG's title) and the painting itself.
struct ExportPicture {
    QSize size;
    QString title;
    std::function<void(QPainter&)> paint;
};

// Every window's exports, through saveAs: asks where, suggesting `name`,
// then writes the picture as PNG (at the parent's pixel ratio) or SVG, and
// says what went wrong in the warning box. The picture is made once the
// place is chosen.
void savePicture(QWidget* parent, PictureFormat format, const QString& caption, const QString& name,
                 const std::function<ExportPicture()>& picture);

// The same for a table as CSV text.
void saveCsv(QWidget* parent, const QString& name, const std::function<std::string()>& csv);

// The date every export's title gives, "2 January 2027".
QString exportDate();

}  // namespace vitrana
