/*
 * Plays a seeded run of random user actions on the real windows and keeps beside it a record of
 * what those windows should show. play() draws an action by weight, runAction() carries it out and
 * brings the expected list and ranges up to date, and check() compares the two before the next
 * action. The choices draw from the one generator m_random, so the order of the draws is part of
 * what a seed means: adding, dropping or moving one changes the choices after it. Actions marked
 * as needing the main window use form() without testing it, and play() reopens the window before
 * them.
 */
#include "MonkeySession.h"

#include "GuiTestSupport.h"
#include "PlainFilter.h"
#include "analysis/charts/ChartControl.h"
#include "analysis/charts/ChartsWindow.h"
#include "analysis/charts/ComparisonCharts.h"
#include "core/selection/CriterionRanges.h"
#include "core/selection/OrientationLookup.h"
#include "gui/Prompts.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"
#include "gui/main/SplashWindow.h"
#include "model/ProjectModel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace vitrana {
namespace {

// The position in this list is also the sort order in openWindows(), so moving or inserting a name
// changes which window a seed picks.
const QStringList WindowNamesList = {QStringLiteral("frmSplash"), QStringLiteral("Form1"),
                                     QStringLiteral("Options"),   QStringLiteral("Form2"),
                                     QStringLiteral("Form3"),     QStringLiteral("About_Vitrana"),
                                     QStringLiteral("TradeOffs"), QStringLiteral("Compare"),
                                     QStringLiteral("Ranking"),   QStringLiteral("Building")};

}  // namespace

namespace monkey {

const QStringList& windowNames() { return WindowNamesList; }

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// Qt lists its top-level windows in no fixed order (by their addresses):
// they are put in the order of their names, so that a seed picks the same.
QList<QWidget*> openWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Menus, popups and other top-level widgets without one of the known names are left out,
        // so the sort below finds a position for both names it compares.
        if (w->isVisible() && windowNames().contains(w->objectName()))
            windows << w;
    }
    // The order is that of windowNames(), not of the alphabet: frmSplash comes before Form1, and
    // Building comes last.
    std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return windowNames().indexOf(a->objectName()) < windowNames().indexOf(b->objectName());
    });
    return windows;
}

QStringList listEntries(const MainWindow* f)
{
    QStringList entries;
    for (int row = 0; row < f->List1->count(); ++row)
        entries << f->List1->item(row)->text();
    return entries;
}

}  // namespace monkey

namespace {

// The labels the charts give the listed entries: "Option 12" charts as "12".
QStringList chartLabels(const QStringList& entries)
{
    QStringList labels;
    // "Option " takes seven characters, so the text from index 7 on is the number. An entry with
    // another prefix would be cut in the wrong place.
    for (const QString& entry : entries)
        labels << entry.mid(7);
    return labels;
}

}  // namespace

using namespace monkey;

// m_random is declared before m_generated and so is seeded before generatedOptions() draws from
// it. The dataset takes the first draws, so replaying a session needs the same datasetOptions as
// well as the same seed.
MonkeySession::MonkeySession(unsigned seed, int datasetOptions)
    : m_random(seed), m_seed(seed), m_generated(generatedOptions(m_random, datasetOptions))
{
    // Settings (recent projects, the windows' choices) start empty in every
    // session, so that a seed plays the same session each time.
    qputenv("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral("config")).toLocal8Bit());
    QSettings().clear();
    writeGeneratedDataset();
    // Documents open nowhere; some exist in the session's Data folder, the
    // others are missing and draw the warning.
    QDir(m_folder.path()).mkdir(QStringLiteral("Data"));
    for (const QString& name :
         {QStringLiteral("matrix.pdf"), QStringLiteral("Option 5.pdf"), QStringLiteral("Option 37.pdf")}) {
        // Opening for writing is enough to create the file. It stays empty, and QFile closes it at
        // the end of each pass.
        QFile file(m_folder.filePath(QStringLiteral("Data/") + name));
        file.open(QIODevice::WriteOnly);
    }
    // From here on a relative path such as Data/matrix.pdf resolves inside the session's temporary
    // folder.
    QDir::setCurrent(m_folder.path());
    // Qt calls the handler by its name, so openUrl must stay a slot that takes a QUrl. File
    // addresses then reach the session's record and start no viewer on the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    answerWarningBoxes();
    answerSaveDialogs();
    answerOpenDialogs();
    answerChoiceBoxes();
    m_recoveryFolder = m_folder.filePath(QStringLiteral("recovery"));
    m_application.keepRecoveryCopies(m_recoveryFolder);
}

MonkeySession::~MonkeySession()
{
    // The answers and the URL handler are registered outside this object, so they are taken back
    // before it goes. The handler would otherwise still name a destroyed session.
    MessageBox::setNextAnswer(nullptr);
    ChoiceBox::setNextAnswer(nullptr);
    SaveFileDialog::setNextAnswer(nullptr);
    OpenFileDialog::setNextAnswer(nullptr);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Both ends are included, so pick(3) gives 0, 1 or 2. The count must be at least 1, because a
// range from 0 to -1 is undefined for the distribution. The standard fixes the numbers of mt19937
// but not how a distribution uses them, so a seed may play differently with another standard
// library.
int MonkeySession::pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
// pick(100) gives 0 to 99, so chance(3) holds for 0, 1 and 2. A percentage of 0 never holds and
// one of 100 always does.
bool MonkeySession::chance(int percent) { return pick(100) < percent; }

// Null stands for a window not yet shown, hidden, closed or deleted, as the QPointer clears itself
// on deletion. An action may close the window, so ask again after one and do not keep the pointer.
MainWindow* MonkeySession::form() const { return m_form && m_form->isVisible() ? m_form.data() : nullptr; }

QString MonkeySession::randomText()
{
    // The texts mix plain numbers, numbers with text around them, values too large or too small
    // for a double, control characters, and compass names in other spellings. The pick is by
    // position, so a new text changes what the existing seeds type.
    static const QStringList texts = {QString(),
                                      QStringLiteral("100"),
                                      QStringLiteral("80"),
                                      QStringLiteral("99.1"),
                                      QStringLiteral(" 85.5 W"),
                                      QStringLiteral("1,5"),
                                      QStringLiteral("abc"),
                                      QStringLiteral("8 5.5"),
                                      QStringLiteral("&HFF"),
                                      QStringLiteral("-5"),
                                      QStringLiteral("1E3"),
                                      QStringLiteral("1E400"),
                                      QStringLiteral("-1E400"),
                                      QStringLiteral("4.9E-324"),
                                      QStringLiteral("1.7976931348623157E308"),
                                      QStringLiteral("&HFFFFFFFFFFFFFFFFFFFF"),
                                      QStringLiteral("nan"),
                                      QStringLiteral("inf"),
                                      QStringLiteral("façade ½ 北 🙂"),
                                      QStringLiteral("\t1\n2\r3\x01"),
                                      QStringLiteral("South"),
                                      QStringLiteral("south west"),
                                      QStringLiteral("North "),
                                      QStringLiteral("6.8"),
                                      QStringLiteral("415"),
                                      QStringLiteral("0"),
                                      QStringLiteral("."),
                                      QStringLiteral("+")};
    // The paste is one digit repeated 102,400 times. This draw comes before the pick of a text, so
    // both branches take one more draw after it.
    if (chance(3))
        return QString(100 * 1024, QChar(u'0' + pick(10)));  // a 100 kB paste
    return texts[pick(static_cast<int>(texts.size()))];
}

void MonkeySession::ensureMainWindow()
{
    if (form())
        return;
    m_form = m_application.showMainWindow();
    // The record starts afresh with the new window: North, the window's own dataset and an empty
    // list. What was expected of the closed window would otherwise be held against this one.
    m_lastPicked = QStringLiteral("North");
    m_rangesDataset = m_form->dataset();
    m_expectedList.clear();
}

void MonkeySession::tickRandomBox()
{
    // The search goes through the whole window and returns the boxes in the order of the object
    // tree, not of their addresses, so a seed ticks the same box each time.
    const QList<QCheckBox*> boxes = form()->findChildren<QCheckBox*>();
    click(boxes[pick(static_cast<int>(boxes.size()))]);
}

void MonkeySession::typeThreshold()
{
    const QList<QLineEdit*> boxes = {form()->TxtBox_PeakHeatingLoad, form()->TxtBox_PeakCoolingLoad,
                                     form()->TxtBox_PeakSolar, form()->TxtBox_DF, form()->TxtBox_Cost};
    QLineEdit* box = boxes[pick(static_cast<int>(boxes.size()))];
    if (!box->isEnabled())
        return click(box);  // a disabled box takes no typing
    box->setFocus();
    box->selectAll();
    // insert() replaces the selection in one step, without a key press for each character. The
    // empty text therefore clears the box.
    box->insert(randomText());  // as a paste
}

void MonkeySession::typeOrientation()
{
    QLineEdit* edit = form()->Combo_Orientation->lineEdit();
    if (!form()->Combo_Orientation->isEnabled())
        return click(edit);  // an elevation's orientation, while its brief is shown
    edit->setFocus();
    edit->selectAll();
    // Orientation codes run from 1 to 8, hence the 1 added to a draw of 0 to 7. The other half of
    // the time the text may be no orientation at all.
    edit->insert(chance(50) ? randomText() : QString::fromUtf8(std::string(orientationName(1 + pick(8))).c_str()));
    // Half of the texts are left in the box without Return, so later actions also meet an
    // orientation that was typed but not confirmed.
    if (chance(50))
        QTest::keyClick(edit, Qt::Key_Return);
}

void MonkeySession::pickOrientation()
{
    QComboBox* box = form()->Combo_Orientation;
    if (!box->isEnabled())
        return click(box);
    if (chance(50)) {
        const QString name = box->itemText(pick(box->count()));
        test::pickFromList(box, name);
        // A pick from the list is expected to show the ranges even when it picks the name already
        // shown. The arrow key below counts only when it moves the index.
        rangesShownAt(name);
        return;
    }
    box->setFocus();
    const int before = box->currentIndex();
    QTest::keyClick(box, chance(50) ? Qt::Key_Down : Qt::Key_Up);
    // Up on the first entry and Down on the last move nothing, and the expected ranges then stay
    // as they were. An index of -1 means that no entry is current.
    if (box->currentIndex() != before && box->currentIndex() >= 0)
        rangesShownAt(box->currentText());
}

void MonkeySession::pickGlazingType()
{
    QComboBox* box = form()->Select_Glz_Type;
    if (!box->isEnabled())
        return;
    if (chance(70))
        test::pickFromList(box, box->itemText(pick(box->count())));
    else {
        // Typing changes the text but not the current index, and plainlyPassing() reads the entry
        // at that index. Neither branch touches the expected list, which changes only when the
        // filter runs.
        box->lineEdit()->selectAll();
        box->lineEdit()->insert(randomText());
    }
}

void MonkeySession::showOptions()
{
    // The answer is worked out before the click, from the controls as the user left them. It is
    // empty when a ticked peak threshold needs an orientation and the box holds none of the eight
    // names; the list expected so far then stands.
    const std::optional<QStringList> expected = plainlyPassing(*form(), optionsInUse());
    click(form()->Button1);
    if (expected)
        m_expectedList = *expected;
    followFilterRun();
    // Tells runAction() to keep this expectation. It is set without an answer too: runAction()
    // would otherwise accept whatever the list shows, and a list wrongly changed would pass.
    m_expectationsSet = true;
}

// An open charts window follows each run, at an orientation it can read, of
// the main window it was last shown for.
void MonkeySession::followFilterRun()
{
    // A reopened main window is another object than m_chartsHost, so its runs leave the charted
    // options alone until showCharts() makes it the host. When one of the conditions fails, the
    // earlier charted options stand.
    if (chartsWindow() && m_chartsHost == form()
        && orientationCode(form()->Combo_Orientation->currentText().toStdString()))
        m_chartedOptions = chartLabels(listEntries(form()));
}

void MonkeySession::selectEntry()
{
    ResultList* list = form()->List1;
    // An empty list ends the test before the draw, so chance(10) uses a random number only when
    // there are entries.
    if (list->count() == 0 || chance(10))
        return click(list);
    QListWidgetItem* item = list->item(pick(list->count()));
    // An entry outside the visible part has a rectangle outside the viewport, and a click there
    // would miss it. The rectangle is in the viewport's coordinates, which is why the click goes
    // to the viewport and not to the list.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void MonkeySession::openUrl(const QUrl& url) { m_opened << url; }

void MonkeySession::showSummaryReport() { click(form()->Button2); }

void MonkeySession::showCharts()
{
    // Both conditions and the list are read before the click, so they describe what the button was
    // asked to chart. With an empty list or an unreadable orientation no new charts are expected,
    // and the earlier record stands.
    const bool charts = form()->List1->count() > 0
                        && orientationCode(form()->Combo_Orientation->currentText().toStdString()).has_value();
    const QStringList listed = listEntries(form());
    click(form()->Button3);
    if (charts) {
        m_chartedOptions = chartLabels(listed);
        m_chartsHost = form();
    }
}

void MonkeySession::triggerMenuItem()
{
    const QList<QWidget*> windows = openWindows();
    QList<QAction*> items;
    for (QWidget* window : windows) {
        for (QAction* action : window->findChildren<QAction*>()) {
            // An action that opens a submenu is skipped, as triggering it chooses nothing. Actions
            // without an object name are skipped too, as the branches below tell items apart by
            // name.
            if (!action->objectName().isEmpty() && !action->menu())
                items << action;
        }
    }
    if (items.isEmpty())
        return;
    QAction* item = items[pick(static_cast<int>(items.size()))];
    if (item->objectName() == QStringLiteral("Print")) {
        const int copies = 1 + pick(2);
        const QString file = m_folder.filePath(QStringLiteral("print-%1.pdf").arg(pick(3)));
        const bool cancel = chance(30);
        // The answer is laid down before the item is triggered, because the dialog asks for it
        // during the trigger. The values are drawn outside and captured by copy, so the number of
        // draws does not depend on whether the dialog comes up. Output goes to one of three PDF
        // files, so later prints can overwrite earlier ones.
        PrintDialog::setNextAnswer([=](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setCopyCount(copies);
            return !cancel;
        });
    }
    const QString name = item->objectName();
    if (name == QStringLiteral("OpenDataset") || name == QStringLiteral("UseBuiltInDataset"))
        return changeDataset(item);
    triggerShown(item);
}

// A project started or opened shows its question and the filter's list for
// it (its ranges follow in runAction), unless the question whether to save
// was cancelled. Where the oracle cannot tell the answer (a threshold it
// does not read plainly), the list shown stands until the next run. A
// dataset change undone or redone empties the list, as the change did.
void MonkeySession::triggerShown(QAction* item)
{
    const QString name = item->objectName();
    const bool showsProject = name == QStringLiteral("NewProject") || name == QStringLiteral("OpenProject")
                              || name.startsWith(QStringLiteral("RecentProject"));
    // The item may close the main window, so the pointer must be one that clears itself. It is
    // tested again after the trigger.
    QPointer<MainWindow> shown = form();
    if (!shown)
        return item->trigger();
    // The spy must exist before the trigger, as it records only signals sent after its making. The
    // orientation and the dataset source are copied here for the same reason: afterwards only the
    // new values can be read.
    const QSignalSpy projectShown(shown.data(), &MainWindow::filterRan);
    const QString orientation = shown->Combo_Orientation->currentText();
    const DatasetSource dataset = m_application.projectModel().datasetSource();
    item->trigger();
    settle();
    // Outside the project items, a different source after the trigger means that a dataset change
    // was stepped over. An Undo that leaves the source alone goes on to the orientation test
    // below.
    if (!showsProject && m_application.projectModel().datasetSource() != dataset) {
        m_expectedList.clear();
        followFilterRun();
        m_expectationsSet = true;
        return;
    }
    // An orientation undone or redone, or an elevation's brief shown,
    // shows its ranges, as a pick does.
    const bool stepped =
        name == QStringLiteral("Undo") || name == QStringLiteral("Redo") || name.startsWith(QStringLiteral("BriefOf"));
    if (stepped && shown && shown->Combo_Orientation->currentText() != orientation
        && orientationCode(shown->Combo_Orientation->currentText().toStdString()))
        rangesShownAt(shown->Combo_Orientation->currentText());
    // Without a filterRan signal no project was shown, as after a cancelled question, and the
    // expected list stays.
    if (!showsProject || !shown || projectShown.isEmpty())
        return;
    m_expectedList = plainlyPassing(*shown, optionsInUse()).value_or(listEntries(shown));
    followFilterRun();
    m_expectationsSet = true;
}

void MonkeySession::closeRandomWindow()
{
    const QList<QWidget*> windows = openWindows();
    if (!windows.isEmpty())
        windows[pick(static_cast<int>(windows.size()))]->close();
}

void MonkeySession::pressKey()
{
    const QList<QWidget*> windows = openWindows();
    if (windows.isEmpty())
        return;
    QWidget* window = windows[pick(static_cast<int>(windows.size()))];
    window->activateWindow();
    // A window in which nothing has had the focus receives the key itself.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Down};
    const Qt::Key key = keys[pick(5)];
    // An arrow key in the orientation box picks the next entry.
    QComboBox* orientation = form() ? form()->Combo_Orientation : nullptr;
    // The box is editable, so the focus may lie on its line edit, whose parent is the box. This is
    // settled before the key press, since Tab moves the focus away.
    const bool inOrientation = orientation && (target == orientation || target->parentWidget() == orientation);
    const int before = orientation ? orientation->currentIndex() : -1;
    QTest::keyClick(target, key);
    // The key may have closed the main window and taken the box with it. form() is therefore asked
    // again before the plain pointer to the box is used.
    if (inOrientation && form() && key == Qt::Key_Down && orientation->currentIndex() != before
        && orientation->currentIndex() >= 0)
        rangesShownAt(orientation->currentText());
}

QList<MonkeySession::NamedAction> MonkeySession::actions()
{
    // Each entry holds a name, a weight, whether the main window must be open, and the call. The
    // weights add up to 94, so a weight of 10 comes up about once in nine actions. Set the flag
    // for any action that uses form() untested. runAction() compares two of these names, so rename
    // them there as well.
    return {
        {"reopen the main window", 2, false, [this] { ensureMainWindow(); }},
        {"tick a check box", 10, true, [this] { tickRandomBox(); }},
        {"type a threshold", 10, true, [this] { typeThreshold(); }},
        {"type an orientation", 4, true, [this] { typeOrientation(); }},
        {"pick an orientation", 6, true, [this] { pickOrientation(); }},
        {"pick a glazing type", 4, true, [this] { pickGlazingType(); }},
        {"Show Façade Options", 10, true, [this] { showOptions(); }},
        {"select a result entry", 5, true, [this] { selectEntry(); }},
        {"Show Summary Report", 3, true, [this] { showSummaryReport(); }},
        {"Show Comparison Charts", 5, true, [this] { showCharts(); }},
        {"choose a menu item", 6, false, [this] { triggerMenuItem(); }},
        {"close a window", 2, false, [this] { closeRandomWindow(); }},
        {"press a key", 3, false, [this] { pressKey(); }},
        {"open an analysis window", 3, true, [this] { openAnalysisWindow(); }},
        {"use an analysis window", 8, true, [this] { useAnalysisWindow(); }},
        {"save the project and open it again", 1, true, [this] { saveAndReopenProject(); }},
        {"Save Project", 2, true, [this] { saveProject(); }},
        {"open a saved project through the open dialog", 2, true, [this] { openSavedProject(); }},
        {"Undo", 3, true, [this] { undoOrRedo(QStringLiteral("Undo")); }},
        {"Redo", 2, true, [this] { undoOrRedo(QStringLiteral("Redo")); }},
        {"undo a step and redo it", 2, true, [this] { undoAndRedo(); }},
        {"autosave, then recover after a restart", 1, true, [this] { recoverAfterRestart(); }},
    };
}

bool MonkeySession::play(int count)
{
    QTest::keyClick(m_application.showSplash(), Qt::Key_Return);
    m_form = qobject_cast<MainWindow*>(test::visibleWindow(QStringLiteral("Form1")));

    // The list must live as long as the loop, since chosen points into it.
    const QList<NamedAction> all = actions();
    int totalWeight = 0;
    for (const NamedAction& action : all)
        totalWeight += action.weight;
    for (int index = 1; index <= count; ++index) {
        // The roll is reduced by each weight it passes. A roll of 15 becomes 13 after the first
        // entry (2) and 3 after the second (10), which is below the third entry's 10: "type a
        // threshold". The roll is less than the total, so an entry is always found.
        int roll = pick(totalWeight);
        const NamedAction* chosen = &all.front();
        for (const NamedAction& action : all) {
            if (roll < action.weight) {
                chosen = &action;
                break;
            }
            roll -= action.weight;
        }
        // Actions on the main window's controls reopen it first when it is closed.
        if (chosen->needsMainWindow)
            ensureMainWindow();
        runAction(*chosen);
        if (m_trace)
            std::fprintf(stderr, "monkey: %d %s: list [%s], ranges at %s\n", index, chosen->name,
                         form() ? qPrintable(listEntries(form()).join(u',')) : "(no main window)",
                         qPrintable(m_lastPicked));
        ++m_counts[QString::fromUtf8(chosen->name)];
        QCoreApplication::processEvents();
        // processEvents() leaves objects marked with deleteLater() alone when called from here, so
        // their deletion is asked for by name. The invariants are then tested without windows that
        // are already on their way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first fault ends the session, as later differences could merely follow from it. The
        // seed and the action number printed here are what a replay needs.
        if (const QString fault = check(); !fault.isEmpty()) {
            std::fprintf(stderr, "monkey: seed %u, action %d (%s): %s\n", m_seed, index, chosen->name,
                         qPrintable(fault));
            return false;
        }
    }
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::printf("monkey: seed %u, %d actions, every invariant held\n", m_seed, count);
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        std::printf("  %5d  %s\n", it.value(), qPrintable(it.key()));
    std::printf("  %5lld  documents handed to the desktop\n", static_cast<long long>(m_opened.size()));
    std::printf("  %5d  warning boxes answered\n", m_warnings);
    return true;
}

// Any action may run the filter (Return or Space on a focused button, a
// default button, a step undone): then the list is the filter's answer for
// the controls as they are, unless the action set what to expect itself.
void MonkeySession::runAction(const NamedAction& action)
{
    QPointer<MainWindow> shown = form();
    // A spy needs a live object to watch, so none is made while the main window is closed. The
    // test after the action looks at shown first and never reads an empty spy.
    std::optional<QSignalSpy> ran;
    if (shown)
        ran.emplace(shown.data(), &MainWindow::filterRan);
    const QString orientationBefore = shown ? shown->Combo_Orientation->currentText() : QString();
    const QSignalSpy datasetShown(&m_application.projectModel(), &ProjectModel::datasetChanged);
    // Cleared before each action, so that a flag set by an earlier one cannot hide a filter run in
    // this one.
    m_expectationsSet = false;
    action.run();
    settle();
    // With the window gone or replaced, or no filter run, there is nothing to work out here.
    // Expectations for a new window were set in ensureMainWindow().
    if (!shown || shown != form() || ran->isEmpty())
        return;
    // A dataset put in use (another, or the same again as a project opens)
    // shows its ranges at the orientation the box held, then a question
    // shown (a project, a step undone) at its own; a run of the filter alone
    // leaves them.
    if (!datasetShown.isEmpty() && orientationCode(orientationBefore.toStdString()))
        rangesShownAt(orientationBefore);
    // The names must match those in actions() letter for letter. strcmp compares the text, as
    // equal literals need not share an address.
    if (std::strcmp(action.name, "Show Façade Options") != 0 && std::strcmp(action.name, "press a key") != 0)
        showsRangesOfDatasetInUse();
    if (m_expectationsSet)
        return;
    // Here the answer is worked out after the run, from the controls as the action left them.
    // Where there is none, the list shown is taken as right, so the list cannot fail on this
    // action.
    m_expectedList = plainlyPassing(*shown, optionsInUse()).value_or(listEntries(shown));
    followFilterRun();
}

}  // namespace vitrana
