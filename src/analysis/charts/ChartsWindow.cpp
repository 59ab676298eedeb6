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
    const char* absence[] = {"Peak loads", "Peak solar gains", "Annual demand", "Daylight factors", "Costs"};
    for (std::size_t i = 0; i < m_absence.size(); ++i) {
        m_absence[i] = look::addLabel(client, QStringLiteral("ChartAbsent%1").arg(i),
                                      QString::fromUtf8(absence[i]) + QStringLiteral(": not in this dataset"),
                                      twipsRect(240, 240, 12615, 495));
        m_absence[i]->hide();
    }
    buildMenus();
    showChart(PeakChartIndex);

    look::makeFixedWindow(this, look::Frame::Single, QStringLiteral("Comparison Charts"), 13080, 9135);
    look::closeOnEscape(this);
    look::scrollWhenLarger(this, client);
}

std::array<ChartControl*, ChartCount> ChartsWindow::charts() const
{
    return {PeakChart, SolarChart, AnnualChart, DFChart, CostChart};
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

    QMenu* analysis = menuBar()->addMenu(QStringLiteral("&Analysis"));
    analysis->setObjectName(QStringLiteral("Analysis"));
    m_chartChoices = new QActionGroup(analysis);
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
    for (const auto& item : items) {
        QAction* action = analysis->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromUtf8(item.name));
        action->setCheckable(true);
        m_chartChoices->addAction(action);
        action->setShortcut(QKeySequence(
            Qt::CTRL
            | static_cast<Qt::Key>(static_cast<int>(Qt::Key_1) + static_cast<int>(item.chart))));  // Ctrl+1 … Ctrl+5
        const ChartIndex chart = item.chart;
        connect(action, &QAction::triggered, this, [this, chart] { showChart(chart); });
    }
}

void ChartsWindow::load(const ChartSet& content)
{
    const auto controls = charts();
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i]->load(content[i]);
}

void ChartsWindow::showChart(ChartIndex index)
{
    m_shown = index;
    const auto controls = charts();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const bool shown = static_cast<int>(i) == index;
        controls[i]->setVisible(shown && !m_absent[i]);
        m_absence[i]->setVisible(shown && m_absent[i]);
    }
    m_chartChoices->actions().at(index)->setChecked(true);
}

void ChartsWindow::setAbsentCharts(const std::array<bool, ChartCount>& absent)
{
    m_absent = absent;
    showChart(m_shown);
}

bool ChartsWindow::drawPage(QPrinter& printer) { return drawChartsPage(printer, *PeakChart->parentWidget()); }

void ChartsWindow::printCharts()
{
    printCopies(this, [this](QPrinter& printer) { return drawPage(printer); });
}

}  // namespace vitrana
