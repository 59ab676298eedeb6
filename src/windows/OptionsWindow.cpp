/*
 * Builds a fixed-size list of the dataset's options, one label for each, entirely in the
 * constructor. The texts are copied into the labels and the dataset is not kept.
 */
#include "OptionsWindow.h"

#include "Controls.h"
#include "Twips.h"
#include "WindowStyle.h"

#include <QLabel>

namespace vitrana {

OptionsWindow::OptionsWindow(const FacadeDataset& dataset, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Options"));
    look::makeFixedWindow(this, look::Frame::Single, QStringLiteral("Façade Options"), 5580, 9090);
    setPalette(look::fixedPalette(look::OptionsBackground, Qt::white));
    look::closeOnEscape(this);

    // The labels are wider than the window; what runs past its edge is cut.
    int line = 0;
    // Rows follow list position, not option number: with 37 options the last label ends at 120 +
    // 240 × 36 + 255 = 9015, within the height of 9090.
    for (int option : dataset.optionNumbers()) {
        const QString name = QString::fromStdString(dataset.optionName(option));
        const QString text = QStringLiteral("Option %1: %2").arg(option).arg(name);
        look::addLabel(this, QStringLiteral("Label%1").arg(option), text,
                       twipsRect(120, 120 + 240 * line++, 5775, 255));
    }
}

}  // namespace vitrana
