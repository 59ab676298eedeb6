// Every window opens on the screen: its frame inside the screen's available
// area, or, when the window is larger than that area, its top-left corner
// (and so its title bar and menu bar) in it. Run on screens smaller than
// the largest windows.
#include "EveryWindow.h"
#include "GuiTestSupport.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

QString describe(const QRect& r) { return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private:
    EveryWindow every;

private slots:
    void cleanup() { closeAllWindows(); }

    void windowOpensOnScreen_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& name : everyWindowName())
            QTest::addRow("%s", qPrintable(name)) << name;
    }

    void windowOpensOnScreen()
    {
        QFETCH(QString, window);
        QWidget* shown = every.open(window);
        QVERIFY(shown);
        const QRect area = shown->screen()->availableGeometry();
        const QRect frame = shown->frameGeometry();
        const QString where = describe(frame) + u" on "_s + describe(area);
        QVERIFY2(area.contains(frame.topLeft()), qPrintable(where));
        if (frame.width() <= area.width())
            QVERIFY2(frame.right() <= area.right(), qPrintable(where));
        if (frame.height() <= area.height())
            QVERIFY2(frame.bottom() <= area.bottom(), qPrintable(where));
        if (auto* main = qobject_cast<QMainWindow*>(shown)) {
            const QRect menu(main->menuBar()->mapToGlobal(QPoint()), main->menuBar()->size());
            QVERIFY2(area.contains(menu.topLeft()), qPrintable(describe(menu)));
        }
    }

    // The screens these tests run on are smaller than the charts window, so
    // the larger-than-the-screen case is the one checked for it.
    void chartsWindowIsLargerThanTheScreen()
    {
        QWidget* charts = every.open(u"Form2"_s);
        QVERIFY(charts);
        const QSize area = charts->screen()->availableGeometry().size();
        QVERIFY(charts->frameGeometry().width() > area.width() || charts->frameGeometry().height() > area.height());
    }
};

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
