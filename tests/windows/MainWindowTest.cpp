// Drives the main window as a user would: picks, ticks, typing, buttons.
#include "gui/main/MainWindow.h"
#include "GuiTestSupport.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "gui/WindowStyle.h"
#include "gui/main/ResultList.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// Returns the text a screen reader would give as the widget's description, which for a threshold
// box is its unit and, when there is one, the note on how its text is read. The widget must have
// an accessible interface, because the result of the query is used directly.
QString accessibleDescription(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The controls of the main window's client area that a new mark or notice
// must leave uncovered: every visible one but the photograph behind them.
QStringList controlsCovered(QWidget* added)
{
    // geometry() is relative to the parent, so rectangles are comparable between siblings only.
    // That is why the search stops at the direct children of the added widget's parent. An empty
    // result means nothing is covered; otherwise the object names tell which controls are.
    QStringList covered;
    for (QWidget* control : added->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != added && control->isVisible() && control->objectName() != u"Image1"_s
            && control->geometry().intersects(added->geometry()))
            covered << control->objectName();
    }
    return covered;
}

}  // namespace

// Each test works on a main window newly shown by init() and closed by cleanup(), while one
// Application serves the whole run. Tests act through clicks, keys and picks, press Button1 to run
// the filter, and then read back the list, the range boxes and the notices. Expected option
// numbers and ranges belong to a dataset of 37 options, in which row n of the unfiltered list is
// Option n + 1.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Must stay declared above app: members are initialised in order of declaration, and app is
    // constructed with a reference to this one.
    ChartsCommands charts;
    Application app{charts};
    // Set by init() from showMainWindow() before each test, and set again by the locale test,
    // which opens a second window. The fixture never deletes it.
    MainWindow* form = nullptr;

    QStringList listEntries() const
    {
        QStringList entries;
        for (int row = 0; row < form->List1->count(); ++row)
            entries << form->List1->item(row)->text();
        return entries;
    }

    // The order is minimum then maximum for heating, cooling, solar, DF and cost. northRanges is
    // written in the same order, so a change here needs the same change there.
    QStringList rangeTexts() const
    {
        return {form->TxtBox_MinPeakHeating->text(), form->TxtBox_MaxPeakHeating->text(),
                form->TxtBox_MinPeakCooling->text(), form->TxtBox_MaxPeakCooling->text(),
                form->TxtBox_MinPeakSolar->text(),   form->TxtBox_MaxPeakSolar->text(),
                form->TxtBox_MinDF->text(),          form->TxtBox_MaxDF->text(),
                form->TxtBox_MinCost->text(),        form->TxtBox_MaxCost->text()};
    }

    // Option numbers in the order the shortlist holds them, not sorted: adding 12 and then 3 gives
    // {12, 3}.
    QList<int> shortlisted() const
    {
        QList<int> options;
        for (const ShortlistEntry& entry : form->project().shortlist.entries())
            options << entry.option;
        return options;
    }

    // A click toggles, so calling this a second time on the same box unticks it. Several tests
    // rely on that to switch a criterion off again.
    void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center()); }

    // Runs the filter as a user does. Where a run is expected to be refused, the call is wrapped
    // in captureMessage, which hands back the message box's title, text and icon.
    void runFilter() { QTest::mouseClick(form->Button1, Qt::LeftButton); }

    // The texts of the range boxes for North, in the order of rangeTexts(): heating 37.2 to 104.2,
    // cooling 47.3 to 120.9, solar 15.6 to 94.6, DF 0.83 to 9.36 and cost 400 to 815.
    const QStringList northRanges = {u"37.2"_s, u"104.2"_s, u"47.3"_s, u"120.9"_s, u"15.6"_s,
                                     u"94.6"_s, u"0.83"_s,  u"9.36"_s, u"400"_s,   u"815"_s};

private slots:
    void initTestCase() { look::installFonts(); }

    // The wait matters because later checks use visibility, geometry and mouse positions, which
    // are dependable once the window is on screen.
    void init()
    {
        form = app.showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    void cleanup() { closeAllWindows(); }

    void opensReadyForNorth()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Vitrana"));
        QVERIFY(visibleWindow(QStringLiteral("Options")));
        QCOMPARE(form->Combo_Orientation->currentText(), QStringLiteral("North"));
        QCOMPARE(rangeTexts(), northRanges);
        // Nothing is ticked at the start, which is also why the threshold boxes checked below must
        // be disabled although they already hold default texts.
        for (QCheckBox* box : form->findChildren<QCheckBox*>())
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        const QList<QLineEdit*> thresholds = {form->TxtBox_PeakHeatingLoad, form->TxtBox_PeakCoolingLoad,
                                              form->TxtBox_PeakSolar, form->TxtBox_DF, form->TxtBox_Cost};
        QStringList texts;
        for (QLineEdit* box : thresholds) {
            QVERIFY(!box->isEnabled());
            texts << box->text();
        }
        QCOMPARE(texts, QStringList({u"100"_s, u"100"_s, u"100"_s, u"4"_s, u"100"_s}));
        QCOMPARE(form->Select_Glz_Type->currentText(), QStringLiteral("Glazing Type"));
        // The box is editable, so "Glazing Type" is text in its edit field and not a chosen item.
        // The index of -1 is what tells "nothing picked" from a pick.
        QCOMPARE(form->Select_Glz_Type->currentIndex(), -1);
        QVERIFY(!form->Select_Glz_Type->isEnabled());
        QVERIFY(!form->TxtBox_MinCost->isEnabled());
        QCOMPARE(form->List1->count(), 0);
        QCOMPARE(form->OptionPass.passingCount(), 0);
    }

    // Peak ranges depend on the orientation, while DF and cost do not: for South East the solar
    // minimum moves from 15.6 to 46.6, but 0.83 and 815 stay as they were for North.
    void pickingAnOrientationRefreshesTheRanges()
    {
        pickFromList(form->Combo_Orientation, QStringLiteral("South East"));
        QCOMPARE(form->TxtBox_MinPeakSolar->text(), QStringLiteral("46.6"));
        QCOMPARE(form->TxtBox_MaxPeakSolar->text(), QStringLiteral("328.1"));
        QCOMPARE(form->TxtBox_MinDF->text(), QStringLiteral("0.83"));
        QCOMPARE(form->TxtBox_MaxCost->text(), QStringLiteral("815"));
        pickFromList(form->Combo_Orientation, QStringLiteral("West"));
        QCOMPARE(form->TxtBox_MaxPeakHeating->text(), QStringLiteral("104"));
    }

    void arrowKeysPickToo()
    {
        form->Combo_Orientation->setFocus();
        // One step down from North is North East. The cooling maximum going from 120.9 to 177.9
        // shows that a keyboard choice counts as a pick, unlike typed text.
        QTest::keyClick(form->Combo_Orientation, Qt::Key_Down);
        QCOMPARE(form->Combo_Orientation->currentText(), QStringLiteral("North East"));
        QCOMPARE(form->TxtBox_MaxPeakCooling->text(), QStringLiteral("177.9"));
    }

    void typingIsNoPick()
    {
        // The typed text is the full name of a listed orientation, the case most easily mistaken
        // for a pick. Neither Return nor the loss of focus may turn it into one, so the ranges
        // stay those of North.
        typeInto(form->Combo_Orientation, QStringLiteral("South"));
        QCOMPARE(form->Combo_Orientation->currentText(), QStringLiteral("South"));
        QTest::keyClick(form->Combo_Orientation->lineEdit(), Qt::Key_Return);
        form->Button1->setFocus();  // leaving the box is no pick either
        QCOMPARE(form->Combo_Orientation->currentText(), QStringLiteral("South"));
        QCOMPARE(rangeTexts(), northRanges);

        // The filter still reads the typed name as that orientation.
        tick(form->ChkBox_PeakSolar);
        // 41.7 is the smallest peak solar value shown for South, as the last check of this test
        // confirms, so a filter for South leaves a single option. A threshold equal to an option's
        // value lets it pass.
        typeInto(form->TxtBox_PeakSolar, QStringLiteral("41.7"));
        runFilter();
        QCOMPARE(listEntries(), QStringList({u"Option 36"_s}));
        QCOMPARE(rangeTexts(), northRanges);

        // The box already reads "South", yet this still has to refresh the ranges: the pick itself
        // counts, not a difference in the text.
        pickFromList(form->Combo_Orientation, QStringLiteral("South"));
        QCOMPARE(form->TxtBox_MinPeakSolar->text(), QStringLiteral("41.7"));
    }

    void typingInTheGlazingBoxDropsTheSelection()
    {
        tick(form->ChkBox_Glz_Type);
        QVERIFY(form->Select_Glz_Type->isEnabled());
        QCOMPARE(form->Select_Glz_Type->currentText(), QStringLiteral("Glazing Type"));
        // A ticked glazing criterion with nothing picked matches no option, so the list is empty
        // rather than unfiltered.
        runFilter();
        QCOMPARE(form->List1->count(), 0);

        pickFromList(form->Select_Glz_Type, QStringLiteral("Triple Glazed"));
        runFilter();
        QCOMPARE(listEntries(), QStringList({u"Option 37"_s}));

        // Replaces a real selection with typed text. The index must fall back to -1 even after
        // Return, and the filter then lists nothing instead of going on with Triple Glazed.
        typeInto(form->Select_Glz_Type, QStringLiteral("Vented Façade (250mm)"));
        QTest::keyClick(form->Select_Glz_Type->lineEdit(), Qt::Key_Return);
        QCOMPARE(form->Select_Glz_Type->currentIndex(), -1);
        runFilter();
        QCOMPARE(form->List1->count(), 0);
    }

    void untickingKeepsTheTypedThreshold()
    {
        tick(form->Chkbox_PeakHeating);
        QVERIFY(form->TxtBox_PeakHeatingLoad->isEnabled());
        typeInto(form->TxtBox_PeakHeatingLoad, QStringLiteral("80"));
        // Unticking disables the box but must not put back the default of 100: the typed 80 is
        // still there when the criterion is ticked again.
        tick(form->Chkbox_PeakHeating);
        QVERIFY(!form->TxtBox_PeakHeatingLoad->isEnabled());
        QCOMPARE(form->TxtBox_PeakHeatingLoad->text(), QStringLiteral("80"));
        tick(form->Chkbox_PeakHeating);
        QVERIFY(form->TxtBox_PeakHeatingLoad->isEnabled());
        QCOMPARE(form->TxtBox_PeakHeatingLoad->text(), QStringLiteral("80"));

        tick(form->ChkBox_Glz_Type);
        pickFromList(form->Select_Glz_Type, QStringLiteral("Vented Façade (500mm)"));
        tick(form->ChkBox_Glz_Type);
        QVERIFY(!form->Select_Glz_Type->isEnabled());
        tick(form->ChkBox_Glz_Type);
        // Index 1 is the "Vented Façade (500mm)" picked above, so the selection outlives an untick
        // and a tick just as a typed threshold does.
        QCOMPARE(form->Select_Glz_Type->currentIndex(), 1);
    }

    void shadingTickChangesNoOtherControl()
    {
        tick(form->ChkBox_Shading);
        QVERIFY(form->ChkBox_Shading->isChecked());
        for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
            // findChildren also goes down into the editable combo boxes and finds the edit fields
            // inside them. Those are not threshold or range boxes, so they are passed over.
            if (box->parent() == form->Combo_Orientation || box->parent() == form->Select_Glz_Type)
                continue;
            QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
        }
        // Ticking a criterion does not run the filter; the list waits for the button.
        QCOMPARE(form->List1->count(), 0);
    }

    void filterRefillsTheListWithNothingSelected()
    {
        runFilter();
        QCOMPARE(form->List1->count(), 37);
        QCOMPARE(form->List1->item(0)->text(), QStringLiteral("Option 1"));
        QCOMPARE(form->List1->item(36)->text(), QStringLiteral("Option 37"));
        QCOMPARE(form->OptionPass.passingCount(), 37);

        // Row 4 is Option 5, which also passes the next run. The selection must therefore be lost
        // because the list is refilled, not because the selected option has dropped out.
        form->List1->setCurrentRow(4);
        tick(form->ChkBox_DF);
        // DF is a lower limit, while cost and the peak loads are upper ones: options with a DF of
        // at least 6.8 stay, 12 of the 37.
        typeInto(form->TxtBox_DF, QStringLiteral("6.8"));
        runFilter();
        QCOMPARE(listEntries(), QStringList({u"Option 1"_s, u"Option 2"_s, u"Option 5"_s, u"Option 6"_s, u"Option 7"_s,
                                             u"Option 8"_s, u"Option 13"_s, u"Option 14"_s, u"Option 27"_s,
                                             u"Option 29"_s, u"Option 35"_s, u"Option 37"_s}));
        QCOMPARE(form->List1->selectedIndex(), -1);
        QVERIFY(!form->List1->currentIndex().isValid());

        // Qt's item views normally make the first entry current when focus arrives by Tab. Here
        // that must not happen, or an option would appear chosen that the user never picked.
        form->List1->setFocus(Qt::TabFocusReason);
        QCOMPARE(form->List1->selectedIndex(), -1);
        QVERIFY(!form->List1->currentIndex().isValid());
        QCOMPARE(rangeTexts(), northRanges);
    }

    void unknownOrientationRefusesPeakCriteria()
    {
        runFilter();
        // Names are matched with their case, so "north" is not the orientation North. Only the
        // ticked peak criterion makes that matter, because peak values differ by orientation.
        typeInto(form->Combo_Orientation, QStringLiteral("north"));
        tick(form->ChkBox_PeakCooling);
        const ShownMessage message = captureMessage([&] { runFilter(); });
        QVERIFY(message.shown);
        QCOMPARE(message.title, QStringLiteral("Error Message"));
        QCOMPARE(message.text, QStringLiteral("Please pick an orientation from the list."));
        QCOMPARE(message.icon, QMessageBox::Warning);
        QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The refused run has changed nothing: the list and OptionPass both still hold the 37 of
        // the run before.
        QCOMPARE(form->List1->count(), 37);
        QCOMPARE(form->OptionPass.passingCount(), 37);

        // Per-option criteria need no orientation.
        tick(form->ChkBox_PeakCooling);
        tick(form->ChkBox_Cost);
        // 400 is the lowest cost in the range, and the two options at that cost pass, so the limit
        // is inclusive. The orientation box still reads "north" and no message comes.
        typeInto(form->TxtBox_Cost, QStringLiteral("400"));
        QVERIFY(!captureMessage([&] { runFilter(); }).shown);
        QCOMPARE(listEntries(), QStringList({u"Option 1"_s, u"Option 2"_s}));
    }

    void summaryReportNeedsASelection()
    {
        const ShownMessage beforeRun = captureMessage([&] { QTest::mouseClick(form->Button2, Qt::LeftButton); });
        QCOMPARE(beforeRun.title, QStringLiteral("Error Message"));
        QCOMPARE(beforeRun.text, QStringLiteral("No facade option selected."));
        QCOMPARE(beforeRun.icon, QMessageBox::Warning);

        // The list is now filled but has no selection, so the same warning is due as with the
        // empty list before the run.
        runFilter();
        const ShownMessage afterRun = captureMessage([&] { QTest::mouseClick(form->Button2, Qt::LeftButton); });
        QCOMPARE(afterRun.text, QStringLiteral("No facade option selected."));
    }

    void megabytePastesNeitherCrashNorFreeze()
    {
        // 1 << 20 is 1,048,576 digits. The text goes in through the clipboard, which is one edit,
        // rather than as a million key presses.
        const QString huge = QString(1 << 20, u'9');
        tick(form->ChkBox_Cost);
        form->TxtBox_Cost->selectAll();
        QApplication::clipboard()->setText(huge);
        form->TxtBox_Cost->paste();
        // QLineEdit cuts text at 32,767 characters by default, so the full size here shows that
        // the filter below really gets the whole paste.
        QCOMPARE(form->TxtBox_Cost->text().size(), huge.size());
        QElapsedTimer timer;
        timer.start();
        runFilter();
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(form->List1->count(), 37);  // a threshold beyond every cost

        form->Combo_Orientation->lineEdit()->selectAll();
        form->Combo_Orientation->lineEdit()->paste();
        QCOMPARE(form->Combo_Orientation->currentText().size(), huge.size());
        // A peak criterion makes the filter look up the orientation, so the huge text in that box
        // has to be read too. The timer is not restarted: ten seconds cover both runs.
        tick(form->Chkbox_PeakHeating);
        const ShownMessage refused = captureMessage([&] { runFilter(); });
        QCOMPARE(refused.text, QStringLiteral("Please pick an orientation from the list."));
        QVERIFY(timer.elapsed() < 10000);
    }

    void rangesUseTheLocaleDecimalSeparator()
    {
        // The window from init() was opened under the usual locale, so it is closed and another
        // one is opened under the German one.
        closeAllWindows();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        form = app.showMainWindow();
        // Put back before the first check, because a failing QCOMPARE leaves the function at once
        // and would otherwise leave the German locale on for the tests that follow.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(form->TxtBox_MinPeakHeating->text(), QStringLiteral("37,2"));
        QCOMPARE(form->TxtBox_MaxCost->text(), QStringLiteral("815"));
        // Thresholds are still read with ".".
        tick(form->ChkBox_DF);
        // The DF range ends at 9.36, so 9.3 leaves just the option at the top. Had the text been
        // read as 9, more options could have passed.
        typeInto(form->TxtBox_DF, QStringLiteral("9.3"));
        runFilter();
        QCOMPARE(listEntries(), QStringList({u"Option 6"_s}));
    }

    void thresholdMarksSayHowTheTextIsRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("sameReading");  // a plain number the filter reads alike
        // An empty note means that no mark is expected. The last column is typed in afterwards and
        // must list the same options as the odd text.
        QTest::newRow("plain number") << u"96"_s << QString() << u"96"_s;
        QTest::newRow("plain fraction") << u"85.5"_s << QString() << u"85.5"_s;
        QTest::newRow("letters after the number") << u"96abc"_s << u"Read as 96"_s << u"96"_s;
        QTest::newRow("decimal comma") << u"100,5"_s << u"Read as 100"_s << u"100"_s;
        QTest::newRow("no number") << u"abc"_s << u"No number: read as 0"_s << u"0"_s;
        QTest::newRow("empty") << QString() << u"No number: read as 0"_s << u"0"_s;
        // 1e400 is beyond what a double holds. 1e300 still fits and is far above any load in the
        // data, so it filters as infinity does.
        QTest::newRow("too large") << u"1e400"_s << u"Too large: read as infinity"_s << u"1e300"_s;
    }
    void thresholdMarksSayHowTheTextIsRead()
    {
        QFETCH(QString, text);
        QFETCH(QString, note);
        QFETCH(QString, sameReading);
        tick(form->ChkBox_PeakCooling);
        typeInto(form->TxtBox_PeakCoolingLoad, text);
        auto* mark = form->findChild<QWidget*>(u"TxtBox_PeakCoolingLoadMark"_s);
        QVERIFY(mark);
        QCOMPARE(mark->isVisible(), !note.isEmpty());
        QCOMPARE(form->TxtBox_PeakCoolingLoad->toolTip(), note);
        QCOMPARE(mark->toolTip(), note);
        // A screen reader says what the mark says, of which box; while it
        // shows nothing, it is not there to say.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(mark);
        QVERIFY(spoken);
        QCOMPARE(spoken->state().invisible, note.isEmpty());
        // The name is the box's label and the note with a small first letter: "Read as 96" becomes
        // "Peak cooling threshold: read as 96".
        if (!note.isEmpty())
            QCOMPARE(spoken->text(QAccessible::Name),
                     u"Peak cooling threshold: "_s + note.left(1).toLower() + note.mid(1));
        const QString unit = u"W/m² floor area"_s;
        // The unit stays in the description whether or not there is a note: "W/m² floor area"
        // alone, or "W/m² floor area. Read as 96".
        QCOMPARE(accessibleDescription(form->TxtBox_PeakCoolingLoad), note.isEmpty() ? unit : unit + u". "_s + note);
        // The mark only tells: the filter reads the text as before.
        runFilter();
        const QStringList listed = listEntries();
        // Replacing the text with its plain equivalent must hide the mark and, after another run,
        // list the same options. This ties the note shown to what the filter really does.
        typeInto(form->TxtBox_PeakCoolingLoad, sameReading);
        QVERIFY(!mark->isVisible());
        runFilter();
        QCOMPARE(listEntries(), listed);
    }

    void everyThresholdBoxHasAMarkThatCoversNoControl()
    {
        const QList<QLineEdit*> thresholds = {form->TxtBox_PeakHeatingLoad, form->TxtBox_PeakCoolingLoad,
                                              form->TxtBox_PeakSolar, form->TxtBox_DF, form->TxtBox_Cost};
        for (QLineEdit* box : thresholds) {
            auto* mark = form->findChild<QWidget*>(box->objectName() + u"Mark"_s);
            QVERIFY2(mark && !mark->isVisible(), qPrintable(box->objectName()));
            // The criteria are unticked and their boxes disabled, so the text is set directly
            // rather than typed. The mark has to appear even then.
            box->setText(u"12 kW"_s);
            QVERIFY2(mark->isVisible(), qPrintable(box->objectName()));
            QCOMPARE(mark->toolTip(), u"Read as 12"_s);
            QCOMPARE(controlsCovered(mark), QStringList());
            // Just below its own box, nearer to it than to any other box.
            QVERIFY(mark->geometry().top() >= box->geometry().bottom());
            // The gap to the box above must be less than half the mark's height, so that it is
            // plain which box the mark belongs to.
            QVERIFY(mark->geometry().top() - box->geometry().bottom() < mark->height() / 2);
            QVERIFY(mark->geometry().left() >= box->geometry().left());
            QVERIFY(mark->geometry().right() <= box->geometry().right());
        }
        // Drawn, not only present: the grab of the window shows the mark's
        // amber where the plain window shows none.
        const QImage marked = form->grab().toImage();
        // Still visible from the loop, since the cost box keeps its "12 kW".
        auto* mark = form->findChild<QWidget*>(u"TxtBox_CostMark"_s);
        // Inside the triangle, beside the "!".
        const QPoint inside = mark->mapTo(form, QPoint(mark->width() / 4 + 1, mark->height() - 4));
        // A grab has device pixels while the point is in logical ones, so it is multiplied by the
        // ratio: at a ratio of 2, the point (10, 20) is read at (20, 40).
        const QColor colour = marked.pixelColor(inside * marked.devicePixelRatio());
        QVERIFY2(colour.red() > 150 && colour.green() < 130 && colour.blue() < 60, qPrintable(colour.name()));
    }

    void staleNoticeShowsFromAChangeUntilTheNextRun()
    {
        auto* notice = form->findChild<QLabel*>(u"StaleNotice"_s);
        QVERIFY(notice);
        QCOMPARE(controlsCovered(notice), QStringList());
        // The list's ordinary description, kept so that each run below can be checked to bring it
        // back after the notice's text has stood in its place.
        const QString listDescription = accessibleDescription(form->List1);
        QVERIFY(!notice->isVisible());  // nothing has run yet
        // Before the first run there is no result that could be out of date, so a change shows no
        // notice.
        tick(form->ChkBox_Shading);
        QVERIFY(!notice->isVisible());
        runFilter();
        QVERIFY(!notice->isVisible());

        // Called right after one change. It expects the notice, and the same text as the list's
        // description, then runs the filter so that the next change starts from an up-to-date
        // list. A failed QVERIFY2 returns from the lambda only, so the changes after it are still
        // tried.
        const auto expectStale = [&](const char* change) {
            QVERIFY2(notice->isVisible(), change);
            QVERIFY2(accessibleDescription(form->List1) == notice->text(), change);
            runFilter();
            QVERIFY2(!notice->isVisible(), change);
            QVERIFY2(accessibleDescription(form->List1) == listDescription, change);
        };
        pickFromList(form->Combo_Orientation, u"South West"_s);
        expectStale("orientation picked");
        // Typed text leaves the ranges alone but does alter what the filter would read, so it
        // makes the list stale as a pick does.
        typeInto(form->Combo_Orientation, u"South"_s);
        expectStale("orientation typed");
        tick(form->ChkBox_PeakCooling);
        expectStale("criterion ticked");
        typeInto(form->TxtBox_PeakCoolingLoad, u"90"_s);
        expectStale("threshold typed");
        tick(form->ChkBox_Glz_Type);
        expectStale("glazing type ticked");
        pickFromList(form->Select_Glz_Type, form->Select_Glz_Type->itemText(1));
        expectStale("glazing type picked");
        // Shading was ticked before the first run, so this click unticks it.
        tick(form->ChkBox_Shading);
        expectStale("shading unticked");
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), notice->text());

        // Undoing a change brings the inputs back to those of the list.
        typeInto(form->TxtBox_PeakCoolingLoad, u"95"_s);
        // The last run used 90. Going to 95 shows the notice and going back to 90 hides it without
        // a run, so the inputs are compared with those of the last run instead of being flagged as
        // touched.
        QVERIFY(notice->isVisible());
        typeInto(form->TxtBox_PeakCoolingLoad, u"90"_s);
        QVERIFY(!notice->isVisible());
        // A refused run leaves the list, and the notice, as they were.
        typeInto(form->Combo_Orientation, u"Nowhere"_s);
        captureMessage([&] { runFilter(); });
        QVERIFY(notice->isVisible());
    }

    // The list's entries go on the project's shortlist with Ctrl+D and with
    // the context menu's item, once each; without a selection the warning
    // box says so.
    void theListAddsItsSelectedOptionToTheShortlist()
    {
        // Starts from an empty shortlist whatever the project holds, because the checks below
        // compare the whole list.
        form->editProject([](Project& project) { project.shortlist = Shortlist(); });
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        runFilter();
        form->List1->setFocus(Qt::TabFocusReason);
        const ShownMessage none = captureMessage([&] { QTest::keyClick(form->List1, Qt::Key_D, Qt::ControlModifier); });
        QCOMPARE(none.text, u"No facade option selected."_s);

        // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not
        // to the list widget around it. The row must be in view.
        const auto click = [this](int row) {
            const QRect entry = form->List1->visualItemRect(form->List1->item(row));
            QTest::mouseClick(form->List1->viewport(), Qt::LeftButton, {}, entry.center());
        };
        // The run had no criteria, so row 11 is Option 12.
        click(11);
        QTest::keyClick(form->List1, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(shortlisted(), QList<int>({12}));

        click(2);
        QStringList menu;
        // Queued before the menu opens, because sendEvent() below does not return until the menu
        // has closed. The timer fires inside the menu's own event loop, reads the entries and
        // presses S, the letter underlined in "Add to &Shortlist", which closes it.
        QTimer::singleShot(0, this, [&menu] {
            QWidget* popup = QApplication::activePopupWidget();
            for (QAction* item : popup->actions())
                menu << item->text();
            QTest::keyClick(popup, Qt::Key_S);
        });
        const QRect entry = form->List1->visualItemRect(form->List1->item(2));
        // The event carries the same point twice: in viewport coordinates, to find the entry, and
        // in screen coordinates, to place the menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, entry.center(),
                                form->List1->viewport()->mapToGlobal(entry.center()));
        QApplication::sendEvent(form->List1->viewport(), &event);
        QCOMPARE(menu, QStringList({u"Add to &Shortlist"_s}));
        QCOMPARE(shortlisted(), QList<int>({12, 3}));

        // The offscreen platform gives the window back no activation when
        // the menu closes.
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->List1->setFocus(Qt::PopupFocusReason);
        // Option 3 is still selected from the click on row 2, so this tries to add it a second
        // time. The message names it and the shortlist keeps its two entries.
        const ShownMessage twice =
            captureMessage([&] { QTest::keyClick(form->List1, Qt::Key_D, Qt::ControlModifier); });
        QCOMPARE(twice.text, u"Option 3 is on the shortlist already."_s);
        QCOMPARE(shortlisted(), QList<int>({12, 3}));
    }

    void viewCompareOpensTheCompareWindow()
    {
        triggerMenuItem(form, u"Compare"_s);
        QVERIFY(visibleWindow(u"Compare"_s));
        // The menu item and the window share the object name "Compare"; they are told apart by
        // type, QAction here and a visible window above.
        QCOMPARE(form->findChild<QAction*>(u"Compare"_s)->text(), u"&Compare"_s);
    }
};

// Runs the private slots in their order of declaration, with init() and cleanup() around each test
// and around each row of a test that has a _data slot.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
