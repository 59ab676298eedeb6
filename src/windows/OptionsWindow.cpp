#include "OptionsWindow.h"

#include "BuiltInCatalogue.h"
#include "Controls.h"
#include "Twips.h"
#include "WindowStyle.h"

#include <QLabel>

namespace vitrana {

OptionsWindow::OptionsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Options"));
    look::makeFixedWindow(this, look::Frame::Single, QStringLiteral("Façade Options"), 5580, 9090);
    setPalette(look::fixedPalette(look::OptionsBackground, Qt::white));
    look::closeOnEscape(this);

    // The labels are wider than the window; what runs past its edge is cut.
    for (int option = 1; option <= int(catalogue().size()); ++option) {
        const std::string_view name = catalogueEntry(option).name;
        const QString text = QStringLiteral("Option %1: %2").arg(option).arg(QString::fromUtf8(name));
        look::addLabel(this, QStringLiteral("Label%1").arg(option), text,
                       twipsRect(120, 120 + 240 * (option - 1), 5775, 255));
    }
}

}  // namespace vitrana
