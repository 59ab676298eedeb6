#include "gui/main/OptionsWindow.h"

#include "gui/Controls.h"
#include "gui/Twips.h"
#include "gui/WindowPlacement.h"
#include "gui/WindowStyle.h"

#include <QLabel>

#include <algorithm>

namespace vitrana {
namespace {

constexpr int WindowWidth = 5580;
constexpr int WindowHeight = 9090;
constexpr int FirstTop = 120;
constexpr int LineHeight = 240;
constexpr int LabelHeight = 255;
constexpr int BottomMargin = 60;

}  // namespace

OptionsWindow::OptionsWindow(const FacadeDataset& dataset, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Options"));
    look::makeFixedWindow(this, look::Frame::Single, QStringLiteral("Façade Options"), WindowWidth, WindowHeight);
    setPalette(look::fixedPalette(look::OptionsBackground, Qt::white));
    look::closeOnEscape(this);

    // The labels lie on a list as wide as the window and as tall as they
    // need, the window's height at least; a longer list scrolls.
    auto* list = new QWidget(this);
    list->setObjectName(QStringLiteral("OptionsList"));
    const int lastBottom = FirstTop + LineHeight * (dataset.optionCount() - 1) + LabelHeight;
    const int listHeight = std::max(WindowHeight, lastBottom + BottomMargin);
    list->setFixedSize(twipsSize(WindowWidth, listHeight));
    // Put in its scroll area while still empty: moving 10,000 labels there
    // afterwards cost as much as making half of them.
    look::scrollWhenLarger(this, list);

    // The labels are wider than the window; what runs past its edge is cut.
    int line = 0;
    for (int option : dataset.optionNumbers()) {
        const QString name = QString::fromStdString(dataset.optionName(option));
        const QString text = QStringLiteral("Option %1: %2").arg(option).arg(name);
        look::addLabel(list, QStringLiteral("Label%1").arg(option), text,
                       twipsRect(120, FirstTop + LineHeight * line++, 5775, LabelHeight));
    }
}

}  // namespace vitrana
