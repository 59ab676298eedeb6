// A text the user typed, however long, never sets how wide a window is:
// the windows that quote the main window's orientation text stay as wide
// as they are with a short one, and never ask for more than the screen.
#include "gui/TypedText.h"
#include "EveryWindow.h"
#include "GuiTestSupport.h"
#include "gui/main/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// A pasted text of 3,000 characters without a blank: about 23,000 pixels
// on one line.
const QString LongOrientation = QString(3000, u'W');

}  // namespace

class TypedTextTest : public QObject {
    Q_OBJECT

private:
    EveryWindow every;

private slots:
    void cleanup() { closeAllWindows(); }

    void excerptOfATypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // without the breaks allowed in long runs
        const QString forty = QString(40, u'a');
        QTest::addRow("a name, whole") << u"South West"_s << u"South West"_s;
        QTest::addRow("forty characters, whole") << forty << forty;
        QTest::addRow("forty-one, cut to forty") << forty + u"b"_s << forty + u"…"_s;
        QTest::addRow("a page, cut to forty") << LongOrientation << QString(40, u'W') + u"…"_s;
        // U+1F600 takes two UTF-16 units: the cut falls before it, not inside.
        QTest::addRow("not inside a character")
            << QString(39, u'a') + u"\U0001F600 and more"_s << QString(39, u'a') + u"…"_s;
    }

    void excerptOfATypedText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const QString excerpt = typedExcerpt(typed.toStdString());
        QCOMPARE(QString(excerpt).remove(QChar(0x200B)), shown);
        // A run without blanks can wrap; a short word is left alone.
        const bool longRun = shown.size() > 12 && !shown.contains(u' ');
        QCOMPARE(excerpt.contains(QChar(0x200B)), longRun);
    }

    void longOrientationKeepsTheWindowsWidth_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("summary");
        QTest::addRow("Trade-offs") << u"TradeOffs"_s << u"Trade_Offs"_s << u"TradeOffs_Summary"_s;
        QTest::addRow("Compare") << u"Compare"_s << u"Compare"_s << u"Compare_Summary"_s;
    }

    // The window opened with the typical use, then the long text pasted into
    // the orientation box and the window asked for again from the View menu:
    // it says the text names no orientation, and keeps its size.
    void longOrientationKeepsTheWindowsWidth()
    {
        QFETCH(QString, window);
        QFETCH(QString, menuItem);
        QFETCH(QString, summary);
        QWidget* shown = every.open(window);
        QVERIFY(shown);
        const int width = shown->width();
        const int screenWidth = shown->screen()->availableGeometry().width();
        QVERIFY(shown->minimumSizeHint().width() <= screenWidth);

        auto* form = qobject_cast<MainWindow*>(every.open(u"Form1"_s));
        QVERIFY(form);
        typeInto(form->Combo_Orientation, LongOrientation);
        QCOMPARE(form->Combo_Orientation->currentText(), LongOrientation);
        const ShownMessage message = captureMessage([&] { triggerMenuItem(form, menuItem); });
        QVERIFY(!message.shown);
        QTRY_VERIFY(visibleWindow(window));
        QApplication::processEvents();

        const auto* label = shown->findChild<QLabel*>(summary);
        QVERIFY(label);
        QVERIFY2(label->text().contains(u"is not one of the eight orientations"_s), qPrintable(label->text()));
        QVERIFY2(label->text().size() < 400, qPrintable(u"%1 characters"_s.arg(label->text().size())));
        QCOMPARE(shown->width(), width);
        QVERIFY2(shown->minimumSizeHint().width() <= screenWidth,
                 qPrintable(u"%1 px asked for"_s.arg(shown->minimumSizeHint().width())));
        QVERIFY(label->geometry().right() < shown->width());
    }
};

QTEST_MAIN(TypedTextTest)
#include "TypedTextTest.moc"
