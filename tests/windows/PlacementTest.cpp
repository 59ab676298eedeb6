// Every window opens on the screen: its frame inside the screen's available
// area, or, when the window is larger than that area, its top-left corner
// (and so its title bar and menu bar) in it. Run on screens smaller than
// the largest windows.
#include "EveryWindow.h"
#include "GuiTestSupport.h"

#include "gui/Twips.h"

#include <QAccessible>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

using namespace vitrana;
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

    // The Trade-offs, Ranking and Compare windows, opened one after another,
    // each open whole inside the screen and none at the place of one
    // already open.
    void newWindowsOpenInsideTheScreenAndClearOfEachOther()
    {
        QList<QWidget*> opened;
        for (const QString& name : {u"TradeOffs"_s, u"Ranking"_s, u"Compare"_s}) {
            QWidget* shown = every.open(name);
            QVERIFY2(shown, qPrintable(name));
            const QRect area = shown->screen()->availableGeometry();
            const QRect frame = shown->frameGeometry();
            // Whole, where the screen has room for its smallest size.
            const QString where = name + u": "_s + describe(frame) + u" on "_s + describe(area);
            if (shown->minimumSizeHint().boundedTo(area.size()) == shown->minimumSizeHint())
                QVERIFY2(area.contains(frame), qPrintable(where));
            else
                QVERIFY2(area.contains(frame.topLeft()), qPrintable(where));
            // Where the screen has room to move it a title bar's height.
            const int step = shown->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, shown);
            // A title bar's height counts for a frame not yet known.
            const QSize frameExtra = (frame.size() - shown->size()).expandedTo(QSize(0, step));
            const bool room = (shown->minimumSizeHint() + frameExtra + QSize(step, step)).boundedTo(area.size())
                              == shown->minimumSizeHint() + frameExtra + QSize(step, step);
            for (const QWidget* before : opened)
                QVERIFY2(!room || before->frameGeometry().topLeft() != frame.topLeft(),
                         qPrintable(name + u" on "_s + before->objectName()));
            opened << shown;
        }
    }

    // The screens these tests run on are smaller than the charts window and
    // the options list: each shows its content at its specified size in a
    // scroll area that fits the screen, down to its last corner.
    void oversizeWindowScrollsItsContent_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QSize>("specifiedSize");
        QTest::addRow("charts") << u"Form2"_s << u"Form2Client"_s << twipsSize(13080, 9135);
        QTest::addRow("options list") << u"Options"_s << u"OptionsList"_s << twipsSize(5580, 9090);
    }

    void oversizeWindowScrollsItsContent()
    {
        QFETCH(QString, window);
        QFETCH(QString, content);
        QFETCH(QSize, specifiedSize);
        QWidget* shown = every.open(window);
        QVERIFY(shown);
        const QRect area = shown->screen()->availableGeometry();
        const QString where = describe(shown->geometry()) + u" on "_s + describe(area);
        QVERIFY2(shown->width() <= area.width() && shown->height() <= area.height(), qPrintable(where));

        auto* scroll = shown->findChild<QScrollArea*>();
        QVERIFY(scroll);
        QWidget* client = scroll->widget();
        QCOMPARE(client->objectName(), content);
        QCOMPARE(client->size(), specifiedSize);
        // A screen reader names the area by its window.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(scroll);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), shown->windowTitle() + u", scrolled to fit the screen"_s);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        const QPoint lastCorner = client->mapTo(scroll->viewport(), QPoint(client->width() - 1, client->height() - 1));
        QVERIFY2(scroll->viewport()->rect().contains(lastCorner), qPrintable(describe(scroll->viewport()->rect())));
    }
};

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
