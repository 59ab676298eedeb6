// A new window goes beside the main window when the screen has room.
#include "gui/BesidePlacement.h"
#include "GuiTestSupport.h"

#include <QScreen>
#include <QTest>

using namespace vitrana;
using namespace vitrana::test;

class BesidePlacementTest : public QObject {
    Q_OBJECT

private:
    // The part of the screen that windows may use, without panels or docks. Most sizes below are
    // fractions of it, so the tests don't depend on one resolution.
    QRect area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // A window of this size and smallest useful width, not yet shown.
    static QWidget* newWindow(QSize size, int smallestWidth)
    {
        // Has no parent, so the caller owns it; the tests put it straight into a unique_ptr.
        auto* window = new QWidget;
        window->setMinimumWidth(smallestWidth);
        window->resize(size);
        return window;
    }

private slots:
    void cleanup() { closeAllWindows(); }

    void goesBesideOnTheSideWithRoom_data()
    {
        QTest::addColumn<bool>("mainOnTheLeft");
        QTest::newRow("main window on the left") << true;
        QTest::newRow("main window on the right") << false;
    }
    void goesBesideOnTheSideWithRoom()
    {
        QFETCH(bool, mainOnTheLeft);
        QWidget main;
        main.resize(area().width() / 4, area().height() / 2);
        // The 20 pixels keep the main window off the top edge. A new window merely put at the top
        // of the screen would then fail the check that both tops are level.
        main.move(mainOnTheLeft ? area().left() : area().right() - main.width(), area().top() + 20);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        std::unique_ptr<QWidget> window(newWindow(QSize(area().width() / 2, area().height() / 3), 100));
        QVERIFY(look::placeBeside(window.get(), &main));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Frame geometry includes title bar and borders, so the frames may not overlap either.
        QVERIFY(!window->frameGeometry().intersects(main.frameGeometry()));
        QVERIFY(area().contains(window->frameGeometry()));
        QCOMPARE(window->frameGeometry().top(), main.frameGeometry().top());
        // A quarter and a half of the width fit side by side, so nothing may be narrowed here.
        QCOMPARE(window->width(), area().width() / 2);
    }

    void narrowsToTheRoomButNotBelowItsSmallestWidth()
    {
        QWidget main;
        main.resize(area().width() / 2, area().height() / 2);
        main.move(area().topLeft());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Asks for the full width where about half is free, so it has to shrink to fit.
        std::unique_ptr<QWidget> wide(newWindow(QSize(area().width(), 100), 100));
        QVERIFY(look::placeBeside(wide.get(), &main));
        wide->show();
        QVERIFY(QTest::qWaitForWindowExposed(wide.get()));
        QVERIFY(!wide->frameGeometry().intersects(main.frameGeometry()));
        QVERIFY(area().contains(wide->frameGeometry()));
        // No room for its smallest width: left where it is.
        std::unique_ptr<QWidget> stiff(newWindow(QSize(area().width(), 100), area().width() * 3 / 4));
        const QPoint before = stiff->pos();
        QVERIFY(!look::placeBeside(stiff.get(), &main));
        QCOMPARE(stiff->pos(), before);
        // A refusal must leave the size alone as well as the position.
        QCOMPARE(stiff->width(), area().width());
    }
};

QTEST_MAIN(BesidePlacementTest)
#include "BesidePlacementTest.moc"
