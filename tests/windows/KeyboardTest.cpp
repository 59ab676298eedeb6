// What keyboard users get: a visible ring around the focused control, and
// Esc closing the secondary windows but never the splash or main window.
#include "EveryWindow.h"
#include "GuiTestSupport.h"
#include "gui/FocusRing.h"
#include "gui/WindowStyle.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QTest>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// Pixels of the highlight colour in the band just outside the control.
int ringPixels(QWidget* window, QWidget* control)
{
    // A fixed format without alpha, so that the colours can be compared exactly.
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = picture.devicePixelRatio();
    const QRect inner(control->mapTo(window, QPoint()), control->size());
    const QRect outer = inner.adjusted(-FocusRing::Width, -FocusRing::Width, FocusRing::Width, FocusRing::Width);
    int count = 0;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            // Only the band around the control counts; the highlight colour inside it, as on a
            // selected list row, does not.
            if (inner.contains(x, y))
                continue;
            // Geometry is in logical pixels but the picture in device pixels: at a ratio of 2, the
            // point (10, 5) is read at (20, 10). One device pixel is sampled for each logical one.
            const QPoint device = (QPointF(x, y) * ratio).toPoint();
            count += picture.pixelColor(device) == look::FocusColour ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

// Checks the focus ring by counting pixels in a picture of the window, and Esc by sending the key
// and looking whether the window is still visible.
class KeyboardTest : public QObject {
    Q_OBJECT

private:
    EveryWindow every;

private slots:
    void cleanup() { closeAllWindows(); }

    void focusedControlIsRinged_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"ChkBox_DF", "Chkbox_PeakHeating", "List1", "Combo_Orientation", "Button1"})
            QTest::addRow("%s", name) << QString::fromLatin1(name);
    }

    void focusedControlIsRinged()
    {
        QFETCH(QString, control);
        QWidget* form = every.open(u"Form1"_s);
        QVERIFY(form);
        // Widgets only receive focus while their window is the active one.
        QApplication::setActiveWindow(form);
        auto* target = form->findChild<QWidget*>(control);
        QVERIFY(target);
        // Focus is parked on a button that is not among the rows, so the target must start without
        // a ring.
        form->findChild<QWidget*>(u"Button2"_s)->setFocus(Qt::TabFocusReason);
        QCOMPARE(ringPixels(form, target), 0);
        target->setFocus(Qt::TabFocusReason);
        // A compound control may hand focus to a child, which counts as well.
        QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
        // The whole band, but for the corners a control's neighbour may cover.
        const int band = 2 * FocusRing::Width * (target->width() + target->height() + 2 * FocusRing::Width);
        // The band is the enlarged rectangle less the control. With a ring width of 2 and a
        // control of 100 x 20 that is 104 x 24 - 100 x 20 = 496 pixels, of which 446 must have the
        // colour. The count is repeated because the ring may be painted a little later.
        QTRY_VERIFY2(ringPixels(form, target) >= band * 9 / 10, qPrintable(QString::number(ringPixels(form, target))));
    }

    void escapeClosesSecondaryWindowsOnly_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Options") << u"Options"_s << true;
        QTest::newRow("Form3") << u"Form3"_s << true;
        QTest::newRow("About_Vitrana") << u"About_Vitrana"_s << true;
        QTest::newRow("Form2") << u"Form2"_s << true;
        QTest::newRow("Form1") << u"Form1"_s << false;
        QTest::newRow("frmSplash") << u"frmSplash"_s << false;
    }

    void escapeClosesSecondaryWindowsOnly()
    {
        QFETCH(QString, window);
        QFETCH(bool, closes);
        QWidget* shown = every.open(window);
        QVERIFY(shown);
        QApplication::setActiveWindow(shown);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        // Sent to the focused widget, as a real key press would be, so a control that swallowed
        // Esc would be noticed.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown, Qt::Key_Escape);
        QTRY_COMPARE(visibleWindow(window) == nullptr, closes);
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
