/*
 * Stacks five fixed charts and the dataset's own ones on the same spot of a fixed window and keeps
 * one of them in view. One index ties everything together: a chart's place in charts(), its item's
 * place in the action group and, for the first five, its absence label and flag. Figures come in
 * through load and loadOwnCharts, then setAbsentCharts tells which of the five have none. All of
 * these choices end in showChart, which alone sets what is visible and which menu item is checked.
 */
#include "analysis/charts/ChartsWindow.h"

#include "analysis/charts/ChartControl.h"
#include "analysis/charts/PrintJob.h"
#include "gui/Controls.h"
#include "gui/Twips.h"
#include "gui/WindowPlacement.h"
#include "gui/WindowStyle.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>

namespace vitrana {
ChartsWindow::ChartsWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form2"));
    QWidget* client = look::addWhiteClientArea(this, QStringLiteral("Form2Client"));

    PeakChart = new ChartControl(client, QStringLiteral("PeakChart"), twipsRect(240, 240, 12615, 8655));
    SolarChart = new ChartControl(client, QStringLiteral("SolarChart"), twipsRect(240, 240, 12615, 8655));
    AnnualChart = new ChartControl(client, QStringLiteral("AnnualChart"), twipsRect(240, 240, 12615, 8655));
    DFChart = new ChartControl(client, QStringLiteral("DFChart"), twipsRect(240, 240, 12615, 8535));
    CostChart = new ChartControl(client, QStringLiteral("CostChart"), twipsRect(240, 240, 12615, 8655));
    // These captions follow the order of charts(), since label i stands in for chart i when its
    // figures are lacking.
    const char* absence[] = {"Peak loads", "Peak solar gains", "Annual demand", "Daylight factors", "Costs"};
    for (std::size_t i = 0; i < m_absence.size(); ++i) {
        m_absence[i] = look::addLabel(client, QStringLiteral("ChartAbsent%1").arg(i),
                                      QString::fromUtf8(absence[i]) + QStringLiteral(": not in this dataset"),
                                      twipsRect(240, 240, 12615, 495));
        m_absence[i]->hide();
    }
    // The menus must exist before showChart, which checks an item in the action group. The
    // controls must exist too, as it hides or shows each one.
    buildMenus();
    showChart(PeakChartIndex);

    look::makeFixedWindow(this, look::Frame::Single, QStringLiteral("Comparison Charts"), 13080, 9135);
    look::closeOnEscape(this);
    look::scrollWhenLarger(this, client);
}

QList<ChartControl*> ChartsWindow::charts() const
{
    // The position in this list is the chart index used everywhere else, so the dataset's own
    // charts start at ChartCount.
    return QList<ChartControl*>{PeakChart, SolarChart, AnnualChart, DFChart, CostChart} + m_ownCharts;
}

// The bound is tested first, so an own chart's index never reads past m_absent; such a chart
// always counts as present.
bool ChartsWindow::isAbsent(int chart) const { return chart < ChartCount && m_absent[std::size_t(chart)]; }

// An item of the Analysis menu; the first nine have Ctrl+1 … Ctrl+9.
QAction* ChartsWindow::addChartChoice(const QString& name, const QString& caption, int chart)
{
    QAction* action = m_analysis->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    // The group is exclusive, so checking one item unchecks the last. showChart finds items by
    // their place in it, so they must be added in index order.
    m_chartChoices->addAction(action);
    // The index counts from 0: chart 0 gets Ctrl+1, and the first own chart, index 5, gets Ctrl+6.
    // From index 9 on there is no single digit left.
    if (chart < 9)
        action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(static_cast<int>(Qt::Key_1) + chart)));
    connect(action, &QAction::triggered, this, [this, chart] { showChart(chart); });
    return action;
}

void ChartsWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    QAction* print = file->addAction(QStringLiteral("&Print"), this, &ChartsWindow::printCharts);
    print->setObjectName(QStringLiteral("Print"));
    print->setShortcut(QKeySequence::Print);
    QAction* exit = file->addAction(QStringLiteral("&Exit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("Exit"));

    m_analysis = menuBar()->addMenu(QStringLiteral("&Analysis"));
    m_analysis->setObjectName(QStringLiteral("Analysis"));
    m_chartChoices = new QActionGroup(m_analysis);
    const struct {
        const char* name;
        const char* caption;
        ChartIndex chart;
    } items[] = {
        {"Peak_Loads", "Peak Loads", PeakChartIndex},
        {"Peak_Solar", "Peak Solar", SolarChartIndex},
        {"Annual_Demand", "Annual Demand", AnnualChartIndex},
        {"DF", "Daylight Factors", DFChartIndex},
        {"Costs", "Costs", CostChartIndex},
    };
    for (const auto& item : items)
        addChartChoice(QString::fromUtf8(item.name), QString::fromUtf8(item.caption), item.chart);
}

void ChartsWindow::load(const ChartSet& content)
{
    const QList<ChartControl*> controls = charts();
    for (std::size_t i = 0; i < content.size(); ++i)
        controls[qsizetype(i)]->load(content[i]);
}

void ChartsWindow::loadOwnCharts(const QList<ChartContent>& content)
{
    QStringList names;
    for (const ChartContent& chart : content)
        names << chart.name;
    QStringList shownNames;
    for (const ChartControl* chart : std::as_const(m_ownCharts))
        shownNames << chart->objectName();
    // The same names in the same order keep the controls and their items, and with them the user's
    // choice of an own chart.
    if (names != shownNames) {
        qDeleteAll(m_ownCharts);
        // A deleted action leaves its menu and group, so the group is back to the five fixed items
        // and the new ones land at the indexes given below.
        qDeleteAll(m_ownChoices);
        m_ownCharts.clear();
        m_ownChoices.clear();
        for (const ChartContent& chart : content) {
            // Taken before the append, so the first own chart gets ChartCount + 0.
            const int index = ChartCount + int(m_ownCharts.size());
            m_ownCharts << new ChartControl(PeakChart->parentWidget(), chart.name, PeakChart->geometry());
            m_ownChoices << addChartChoice(chart.name, chart.columnLabels.value(0), index);
        }
        // The own chart that was in view has been deleted, and its index may now belong to another
        // criterion or to none.
        if (m_shown >= ChartCount)
            m_shown = PeakChartIndex;
    }
    for (qsizetype i = 0; i < content.size(); ++i)
        m_ownCharts[i]->load(content[i]);
    showChart(m_shown);
}

void ChartsWindow::showChart(int index)
{
    m_shown = index;
    const QList<ChartControl*> controls = charts();
    for (qsizetype i = 0; i < controls.size(); ++i)
        controls[i]->setVisible(i == index && !isAbsent(int(i)));
    for (std::size_t i = 0; i < m_absence.size(); ++i)
        m_absence[i]->setVisible(int(i) == index && m_absent[i]);
    // Keeps the menu in step when the call comes from code. setChecked does not emit triggered, so
    // this does not call showChart again.
    m_chartChoices->actions().at(index)->setChecked(true);
}

void ChartsWindow::setAbsentCharts(const std::array<bool, ChartCount>& absent)
{
    m_absent = absent;
    // Only the first call may move the choice; later an absent chart stays chosen and shows its
    // line. With only chart 0 absent, the window opens on chart 1. Own charts count as present, so
    // they should be loaded before this call to be candidates. If nothing is present, m_shown
    // stays as it was.
    if (!m_absenceKnown && isAbsent(m_shown)) {
        const QList<ChartControl*> controls = charts();
        for (int i = 0; i < int(controls.size()); ++i) {
            if (!isAbsent(i)) {
                m_shown = i;
                break;
            }
        }
    }
    m_absenceKnown = true;
    showChart(m_shown);
}

// The charts' parent is the client area, so the menu bar stays off the page.
bool ChartsWindow::drawPage(QPrinter& printer) { return drawChartsPage(printer, *PeakChart->parentWidget()); }

void ChartsWindow::printCharts()
{
    printCopies(this, [this](QPrinter& printer) { return drawPage(printer); });
}

}  // namespace vitrana
