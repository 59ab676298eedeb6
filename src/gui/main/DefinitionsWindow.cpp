/*
 * Shows the program's definitions as one read-only sheet: the terms and their texts are turned
 * into an HTML table once, at construction, and a single rich-text label that fills the window
 * displays it.
 */
#include "gui/main/DefinitionsWindow.h"

#include "core/dataset/Definitions.h"
#include "gui/Controls.h"
#include "gui/Twips.h"
#include "gui/WindowStyle.h"

#include <QLabel>

namespace vitrana {
namespace {

const QColor SheetGround(232, 232, 232);

QString sheetHtml()
{
    QString html = QStringLiteral("<p style='margin:6px 10px'><b style='font-size:11pt'>Definitions</b></p>"
                                  "<table cellspacing='0' cellpadding='4' style='margin-left:6px; margin-right:10px'>");
    for (const Definition& d : definitions()) {
        // Both texts are escaped so that a < or & in a definition appears as written. They go in
        // through one arg() call, so a %2 inside a term is not taken for the second place marker.
        html += QStringLiteral("<tr><td width='110' valign='top'><b>%1</b></td><td align='justify'>%2</td></tr>")
                    .arg(QString::fromUtf8(d.term).toHtmlEscaped(), QString::fromUtf8(d.text).toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

DefinitionsWindow::DefinitionsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    look::makeFixedWindow(this, look::Frame::Single, QStringLiteral("Vitrana"), 8955, 6390);
    look::closeOnEscape(this);

    // The sheet is shown at its own size, a little larger than the window.
    QLabel* sheet = look::addLabel(this, QStringLiteral("Image1"), sheetHtml(), QRect(0, 0, 601, 430));
    sheet->setTextFormat(Qt::RichText);
    sheet->setWordWrap(true);
    sheet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A label does not paint its own background by default; without this the sheet's ground colour
    // would not show.
    sheet->setAutoFillBackground(true);
    sheet->setPalette(look::fixedPalette(SheetGround));
}

}  // namespace vitrana
