// The analysis windows in the session: opened from the main window's View
// menu, their buttons, boxes and lists used at random.
#include "MonkeySession.h"
#include "gui/main/MainWindow.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace vitrana {
namespace {

const QStringList AnalysisWindows = {QStringLiteral("TradeOffs"), QStringLiteral("Compare"), QStringLiteral("Ranking"),
                                     QStringLiteral("Building")};
// Object names of the menu's actions, which are not all those of the windows they open: Trade_Offs
// opens TradeOffs.
const QStringList AnalysisItems = {QStringLiteral("Trade_Offs"), QStringLiteral("Compare"), QStringLiteral("Ranking"),
                                   QStringLiteral("Building")};

QList<QWidget*> openAnalysisWindows()
{
    QList<QWidget*> windows;
    for (QWidget* window : monkey::openWindows()) {
        if (AnalysisWindows.contains(window->objectName()))
            windows << window;
    }
    return windows;
}

// The controls of a window a user can reach: shown and enabled.
QList<QWidget*> usableControls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QPushButton*>(widget) || qobject_cast<QCheckBox*>(widget)
                             || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
                             || qobject_cast<QSlider*>(widget);
        // Visibility is asked relative to the window, so a control on a hidden page is left out.
        if (control && widget->isVisibleTo(window) && widget->isEnabled())
            controls << widget;
    }
    return controls;
}

}  // namespace

// Needs a main window, as the action is looked up among its children. A name with no action opens
// nothing.
void MonkeySession::openAnalysisWindow()
{
    const QString name = AnalysisItems[pick(int(AnalysisItems.size()))];
    if (QAction* item = form()->findChild<QAction*>(name))
        item->trigger();
}

void MonkeySession::useAnalysisWindow()
{
    // Windows and controls are looked up afresh on each call, since an earlier action may have
    // closed or rebuilt them. With no window open, the step opens one instead.
    const QList<QWidget*> windows = openAnalysisWindows();
    if (windows.isEmpty())
        return openAnalysisWindow();
    const QList<QWidget*> controls = usableControls(windows[pick(int(windows.size()))]);
    if (controls.isEmpty())
        return;
    QWidget* control = controls[pick(int(controls.size()))];
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        // An empty box has no index to pick.
        if (box->count() > 0)
            box->setCurrentIndex(pick(box->count()));
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        // At most 1000 above the minimum, however wide the range. The + 1 makes the top reachable:
        // for 0 to 10, pick(11) gives 0 to 10.
        spin->setValue(spin->minimum() + pick(std::min(spin->maximum() - spin->minimum(), 1000) + 1));
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(control)) {
        // Hundredths of the range, both ends included: from 0 to 10, a pick of 25 sets 2.5.
        real->setValue(real->minimum() + (real->maximum() - real->minimum()) * pick(101) / 100.0);
    } else if (auto* slider = qobject_cast<QSlider*>(control)) {
        slider->setValue(slider->minimum() + pick(slider->maximum() - slider->minimum() + 1));
    } else {
        // What is left, push buttons and check boxes among them, is clicked.
        monkey::click(control);
    }
}

// Each analysis window open once, each showing a title and some content.
QString MonkeySession::checkAnalysisWindows()
{
    // An empty answer means no fault, which is also the result when no analysis window is open.
    // The first window at fault ends the search.
    for (QWidget* window : openAnalysisWindows()) {
        if (window->windowTitle().isEmpty() || window->findChildren<QWidget*>().isEmpty())
            return QStringLiteral("the %1 window shows nothing").arg(window->objectName());
    }
    return {};
}

}  // namespace vitrana
