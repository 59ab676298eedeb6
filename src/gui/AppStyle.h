#pragma once

#include <QProxyStyle>

namespace vitrana {

// The application's style as Qt would choose it, with one difference: the
// menu bar's extension arrow is read as PNG outright. Qt reads it as a file
// of unknown format, which loads every image format plugin (SVG, GIF, ICO)
// while the main window is built.
class AppStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace vitrana
