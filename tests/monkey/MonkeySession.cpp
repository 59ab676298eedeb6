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
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

namespace vitrana {
namespace {

const QStringList WindowNames = {QStringLiteral("frmSplash"), QStringLiteral("Form1"), QStringLiteral("Options"),
                                 QStringLiteral("Form2"),     QStringLiteral("Form3"), QStringLiteral("About_Vitrana"),
                                 QStringLiteral("TradeOffs")};

const FacadeDataset& dataset()
{
    static const FacadeDataset loaded = FacadeDataset::loaded();
    return loaded;
}

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

QList<QWidget*> openWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && WindowNames.contains(w->objectName()))
            windows << w;
    }
    return windows;
}

QStringList listEntries(const MainWindow* f)
{
    QStringList entries;
    for (int row = 0; row < f->List1->count(); ++row)
        entries << f->List1->item(row)->text();
    return entries;
}

// The labels the charts give the listed entries: "Option 12" charts as "12".
QStringList chartLabels(const QStringList& entries)
{
    QStringList labels;
    for (const QString& entry : entries)
        labels << entry.mid(7);
    return labels;
}

}  // namespace

MonkeySession::MonkeySession(unsigned seed) : m_random(seed), m_seed(seed)
{
    // Documents open nowhere; some exist in the session's Data folder, the
    // others are missing and draw the warning.
    QDir(m_folder.path()).mkdir(QStringLiteral("Data"));
    for (const QString& name :
         {QStringLiteral("matrix.pdf"), QStringLiteral("Option 5.pdf"), QStringLiteral("Option 37.pdf")}) {
        QFile file(m_folder.filePath(QStringLiteral("Data/") + name));
        file.open(QIODevice::WriteOnly);
    }
    QDir::setCurrent(m_folder.path());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    answerWarningBoxes();
    answerSaveDialogs();
    answerOpenDialogs();
    answerChoiceBoxes();
}

MonkeySession::~MonkeySession()
{
    MessageBox::setNextAnswer(nullptr);
    ChoiceBox::setNextAnswer(nullptr);
    SaveFileDialog::setNextAnswer(nullptr);
    OpenFileDialog::setNextAnswer(nullptr);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

int MonkeySession::pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
bool MonkeySession::chance(int percent) { return pick(100) < percent; }

MainWindow* MonkeySession::form() const { return m_form && m_form->isVisible() ? m_form.data() : nullptr; }

QString MonkeySession::randomText()
{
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
    if (chance(3))
        return QString(100 * 1024, QChar(u'0' + pick(10)));  // a 100 kB paste
    return texts[pick(static_cast<int>(texts.size()))];
}

void MonkeySession::ensureMainWindow()
{
    if (form())
        return;
    m_form = m_application.showMainWindow();
    m_lastPicked = QStringLiteral("North");
    m_expectedList.clear();
}

void MonkeySession::tickRandomBox()
{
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
    box->insert(randomText());  // as a paste
}

void MonkeySession::typeOrientation()
{
    QLineEdit* edit = form()->Combo_Orientation->lineEdit();
    edit->setFocus();
    edit->selectAll();
    edit->insert(chance(50) ? randomText() : QString::fromUtf8(std::string(orientationName(1 + pick(8))).c_str()));
    if (chance(50))
        QTest::keyClick(edit, Qt::Key_Return);
}

void MonkeySession::pickOrientation()
{
    QComboBox* box = form()->Combo_Orientation;
    if (chance(50)) {
        const QString name = box->itemText(pick(box->count()));
        test::pickFromList(box, name);
        m_lastPicked = name;
        return;
    }
    box->setFocus();
    const int before = box->currentIndex();
    QTest::keyClick(box, chance(50) ? Qt::Key_Down : Qt::Key_Up);
    if (box->currentIndex() != before && box->currentIndex() >= 0)
        m_lastPicked = box->currentText();
}

void MonkeySession::pickGlazingType()
{
    QComboBox* box = form()->Select_Glz_Type;
    if (!box->isEnabled())
        return;
    if (chance(70))
        test::pickFromList(box, box->itemText(pick(box->count())));
    else {
        box->lineEdit()->selectAll();
        box->lineEdit()->insert(randomText());
    }
}

void MonkeySession::showOptions()
{
    const std::optional<QStringList> expected = plainlyPassing(*form());
    click(form()->Button1);
    if (expected)
        m_expectedList = *expected;
    followFilterRun();
}

// An open charts window follows each run, at an orientation it can read, of
// the main window it was last shown for.
void MonkeySession::followFilterRun()
{
    if (chartsWindow() && m_chartsHost == form()
        && orientationCode(form()->Combo_Orientation->currentText().toStdString()))
        m_chartedOptions = chartLabels(listEntries(form()));
}

void MonkeySession::selectEntry()
{
    ResultList* list = form()->List1;
    if (list->count() == 0 || chance(10))
        return click(list);
    QListWidgetItem* item = list->item(pick(list->count()));
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void MonkeySession::openUrl(const QUrl& url) { m_opened << url; }

void MonkeySession::showSummaryReport() { click(form()->Button2); }

void MonkeySession::showCharts()
{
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
        PrintDialog::setNextAnswer([=](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setCopyCount(copies);
            return !cancel;
        });
    }
    // A project started or opened shows its question: the ranges of its
    // orientation and the filter's list for it, unless the question whether
    // to save was cancelled. Where the oracle cannot tell the answer (a
    // threshold it does not read plainly), the list shown stands until the
    // next run.
    const QString name = item->objectName();
    const bool showsProject = name == QStringLiteral("NewProject") || name == QStringLiteral("OpenProject")
                              || name.startsWith(QStringLiteral("RecentProject"));
    QPointer<MainWindow> shown = form();
    const QSignalSpy projectShown(shown.data(), &MainWindow::filterRan);
    const QString orientation = shown ? shown->Combo_Orientation->currentText() : QString();
    item->trigger();
    // An orientation undone or redone shows its ranges, as a pick does.
    const bool stepped = name == QStringLiteral("Undo") || name == QStringLiteral("Redo");
    if (stepped && shown && shown->Combo_Orientation->currentText() != orientation
        && orientationCode(shown->Combo_Orientation->currentText().toStdString()))
        m_lastPicked = shown->Combo_Orientation->currentText();
    if (!showsProject || !shown || projectShown.isEmpty())
        return;
    m_expectedList = plainlyPassing(*shown).value_or(listEntries(shown));
    if (orientationCode(shown->Combo_Orientation->currentText().toStdString()))
        m_lastPicked = shown->Combo_Orientation->currentText();
    followFilterRun();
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
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Down};
    const Qt::Key key = keys[pick(5)];
    // An arrow key in the orientation box picks the next entry.
    QComboBox* orientation = form() ? form()->Combo_Orientation : nullptr;
    const bool inOrientation = orientation && (target == orientation || target->parentWidget() == orientation);
    const int before = orientation ? orientation->currentIndex() : -1;
    QTest::keyClick(target, key);
    if (inOrientation && form() && key == Qt::Key_Down && orientation->currentIndex() != before
        && orientation->currentIndex() >= 0)
        m_lastPicked = orientation->currentText();
}

// Every warning box is dismissed with OK, the way the next one will be.
void MonkeySession::answerWarningBoxes()
{
    MessageBox::setNextAnswer([this](QMessageBox&) {
        ++m_warnings;
        answerWarningBoxes();
    });
}

// Every save dialog picks a file of the session's folder or is cancelled.
void MonkeySession::answerSaveDialogs()
{
    SaveFileDialog::setNextAnswer([this](const QString&, const QString&, const QString&) {
        answerSaveDialogs();
        return chance(50) ? m_folder.filePath(QStringLiteral("export")) : QString();
    });
}

// Every question is answered with any of its choices (save, discard or
// cancel).
void MonkeySession::answerChoiceBoxes()
{
    ChoiceBox::setNextAnswer([this](const QString&, const QStringList& choices) {
        answerChoiceBoxes();
        return pick(int(choices.size()));
    });
}

// Every open dialog is cancelled: the session's filter oracle knows the
// built-in dataset only.
void MonkeySession::answerOpenDialogs()
{
    OpenFileDialog::setNextAnswer([this](const QString&, const QString&, const QString&) {
        answerOpenDialogs();
        return QString();
    });
}

QList<MonkeySession::NamedAction> MonkeySession::actions()
{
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
    };
}

bool MonkeySession::play(int count)
{
    QTest::keyClick(m_application.showSplash(), Qt::Key_Return);
    m_form = qobject_cast<MainWindow*>(test::visibleWindow(QStringLiteral("Form1")));

    const QList<NamedAction> all = actions();
    int totalWeight = 0;
    for (const NamedAction& action : all)
        totalWeight += action.weight;
    for (int index = 1; index <= count; ++index) {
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
        chosen->run();
        ++m_counts[QString::fromUtf8(chosen->name)];
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

QString MonkeySession::check()
{
    QString fault = checkWindows();
    if (fault.isEmpty() && form())
        fault = checkList();
    if (fault.isEmpty() && form())
        fault = checkRanges();
    if (fault.isEmpty())
        fault = checkCharts();
    return fault;
}

QString MonkeySession::checkWindows()
{
    for (const QString& name : WindowNames) {
        if (test::visibleWindowCount(name) > 1)
            return QStringLiteral("two windows %1 are open").arg(name);
    }
    return {};
}

QString MonkeySession::checkList()
{
    const QStringList shown = listEntries(form());
    if (shown != m_expectedList)
        return QStringLiteral("the list shows [%1] where the filter answers [%2]")
            .arg(shown.join(u','), m_expectedList.join(u','));
    QStringList flagged;
    for (int option = 1; option <= 37; ++option) {
        if (form()->OptionPass.passes(option))
            flagged << QString::fromStdString(resultEntry(option));
    }
    if (flagged != shown)
        return QStringLiteral("the pass flags [%1] do not match the list").arg(flagged.join(u','));
    return {};
}

QString MonkeySession::checkRanges()
{
    const MainWindow* f = form();
    const std::optional<int> code = orientationCode(m_lastPicked.toStdString());
    if (!code)
        return QStringLiteral("picked \"%1\", which is no orientation").arg(m_lastPicked);
    const CriterionRangeTexts texts =
        criterionRangeTexts(criterionRanges(dataset(), *code), f->locale().decimalPoint().toStdString());
    const QList<QLineEdit*> boxes = {f->TxtBox_MinPeakHeating, f->TxtBox_MaxPeakHeating, f->TxtBox_MinPeakCooling,
                                     f->TxtBox_MaxPeakCooling, f->TxtBox_MinPeakSolar,   f->TxtBox_MaxPeakSolar,
                                     f->TxtBox_MinDF,          f->TxtBox_MaxDF,          f->TxtBox_MinCost,
                                     f->TxtBox_MaxCost};
    for (int i = 0; i < boxes.size(); ++i) {
        const RangeText& range = texts[static_cast<std::size_t>(i / 2)];
        const QString expected = QString::fromStdString(i % 2 == 0 ? range.min : range.max);
        if (boxes[i]->text() != expected)
            return QStringLiteral("%1 shows \"%2\", not \"%3\" for %4")
                .arg(boxes[i]->objectName(), boxes[i]->text(), expected, m_lastPicked);
    }
    return {};
}

QString MonkeySession::checkCharts()
{
    const ChartsWindow* window = chartsWindow();
    if (!window)
        return {};
    const QList<ChartControl*> charts = {window->PeakChart, window->SolarChart, window->AnnualChart, window->DFChart,
                                         window->CostChart};
    int visible = 0;
    for (const ChartControl* chart : charts) {
        // Every chart holds the listed options; the one on screen draws them.
        const bool shown = chart->isVisibleTo(window);
        visible += shown ? 1 : 0;
        const QStringList rows = shown ? chart->rowLabels() : chart->content().rowLabels;
        if (rows != m_chartedOptions)
            return QStringLiteral("%1 %2 [%3], not the listed [%4]")
                .arg(chart->objectName(), shown ? QStringLiteral("draws") : QStringLiteral("holds"), rows.join(u','),
                     m_chartedOptions.join(u','));
    }
    return visible == 1 ? QString() : QStringLiteral("%1 charts are visible at once").arg(visible);
}

}  // namespace vitrana
