// The rule every window follows: at most one copy, shown or brought
// forward, and discarded when closed.
#include "gui/SingleWindow.h"

#include <QApplication>
#include <QTest>

using namespace vitrana;

class SingleWindowTest : public QObject {
    Q_OBJECT

private:
    QPointer<QWidget> slot;
    int made = 0;

    QWidget* show()
    {
        return showSingleWindow(slot, [this] {
            ++made;
            return new QWidget;
        });
    }

    static void deliverDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void init() { made = 0; }
    void cleanup()
    {
        QApplication::closeAllWindows();
        deliverDeferredDeletes();
    }

    void showingTwiceKeepsOneWindow()
    {
        QWidget* first = show();
        QCOMPARE(show(), first);
        QCOMPARE(made, 1);
        QVERIFY(first->isVisible());
    }

    void closingDiscardsTheWindow()
    {
        QPointer<QWidget> first = show();
        first->close();
        deliverDeferredDeletes();
        QVERIFY(!first);
        QVERIFY(!slot);
        QVERIFY(show()->isVisible());
        QCOMPARE(made, 2);
    }

    // Closed and shown again within one event: a new window, which its
    // predecessor's deferred deletion does not take with it.
    void closingAndShowingAtOnceGivesAFreshWindow()
    {
        QPointer<QWidget> first = show();
        first->close();
        QPointer<QWidget> second = show();
        QVERIFY(!first);
        QVERIFY(second);
        QCOMPARE(made, 2);
        deliverDeferredDeletes();
        QVERIFY(second);
        QVERIFY(second->isVisible());
    }
};

QTEST_MAIN(SingleWindowTest)
#include "SingleWindowTest.moc"
