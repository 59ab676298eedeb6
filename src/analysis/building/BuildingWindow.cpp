#include "analysis/building/BuildingWindow.h"

#include "analysis/building/BuildingChart.h"
#include "analysis/building/BuildingTables.h"
#include "analysis/export/ExportPicture.h"
#include "core/figures/QtText.h"
#include "core/selection/CsvText.h"
#include "core/selection/FilterInputs.h"
#include "core/selection/NumberText.h"
#include "core/selection/OrientationLookup.h"
#include "gui/FocusRing.h"
#include "gui/NamedButton.h"
#include "gui/SelectionHost.h"
#include "gui/WindowStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vitrana {

using namespace building;

namespace {

enum ElevationColumn { NameColumn, OrientationColumn, FacadeColumn, FloorColumn };

// Where the window's choices are kept between uses.
const QString ChoicesGroup = QStringLiteral("Building");

// An area as typed, in the user's notation or with a decimal point; none
// unless it is a number above zero.
std::optional<double> readArea(const QString& text)
{
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && isValidArea(value) ? std::optional(value) : std::nullopt;
}

QString areaText(double area) { return QString::fromStdString(numberToText(area)); }

// The orientation cells are edited with the list of the eight.
class OrientationDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->setAccessibleName(QStringLiteral("Orientation"));
        for (std::string_view name : OrientationNames)
            box->addItem(utf8Text(name));
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        box->setCurrentIndex(std::max(0, box->findText(index.data().toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

QDoubleSpinBox* figureBox(const QString& name, const QString& accessible, double min, double max, double value)
{
    auto* box = new QDoubleSpinBox;
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    box->setDecimals(3);
    box->setRange(min, max);
    box->setSingleStep(0.01);
    box->setValue(value);
    return box;
}

QLabel* buddyLabel(const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

QWidget* row(std::initializer_list<QWidget*> widgets)
{
    auto* area = new QWidget;
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return area;
}

}  // namespace

BuildingWindow::BuildingWindow(SelectionHost& host, QWidget* parent) : QWidget(parent, Qt::Window), m_host(host)
{
    setObjectName(QStringLiteral("Building"));
    setWindowTitle(QStringLiteral("Building"));
    setAccessibleName(QStringLiteral("Building"));
    auto* layout = new QVBoxLayout(this);
    summary = new QLabel;
    summary->setObjectName(QStringLiteral("Building_Summary"));
    summary->setWordWrap(true);
    exportTable = namedButton(QStringLiteral("Building_ExportTable"), QStringLiteral("Export &Table (CSV)…"),
                              QStringLiteral("Export the single systems and the per-elevation choice as CSV"));
    exportPng = namedButton(QStringLiteral("Building_ExportPng"), QStringLiteral("Export Chart (PN&G)…"),
                            QStringLiteral("Export the chart as a PNG picture"));
    exportSvg = namedButton(QStringLiteral("Building_ExportSvg"), QStringLiteral("Export Chart (&SVG)…"),
                            QStringLiteral("Export the chart as an SVG drawing"));
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(buildEditor());
    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("Building_Tabs"));
    tabs->setAccessibleName(QStringLiteral("Results"));
    tabs->addTab(buildSingleSystemsTab(), QStringLiteral("O&ne System"));
    tabs->addTab(buildPerElevationTab(), QStringLiteral("Per E&levation"));
    chart = new BuildingChart;
    tabs->addTab(chart, QStringLiteral("C&hart"));
    splitter->addWidget(tabs);
    splitter->setSizes({330, 520});
    layout->addWidget(summary);
    layout->addWidget(splitter, 1);
    layout->addWidget(row({exportTable, exportPng, exportSvg}));
    resize(QSize(1000, 860).boundedTo(screen()->availableSize() * 0.9));
    tabs->setCurrentIndex(QSettings().value(ChoicesGroup + QStringLiteral("/tab"), 0).toInt());
    new FocusRing(this, FocusRing::Rings::FocusedControl);

    connect(tabs, &QTabWidget::currentChanged, this,
            [](int tab) { QSettings().setValue(ChoicesGroup + QStringLiteral("/tab"), tab); });
    connect(exportTable, &QPushButton::clicked, this, &BuildingWindow::saveTable);
    connect(exportPng, &QPushButton::clicked, this, [this] { saveChart(PictureFormat::Png); });
    connect(exportSvg, &QPushButton::clicked, this, [this] { saveChart(PictureFormat::Svg); });
    host.whenFilterRuns(this, [this] { recompute(); });
    host.whenProjectChanges(this, ProjectAspect::Building, [this] {
        if (m_host.project().building != (m_building.elevations.empty() ? std::nullopt : std::optional(m_building)))
            showProjectBuilding();
    });
    look::closeOnEscape(this);
    showProjectBuilding();
}

QWidget* BuildingWindow::buildEditor()
{
    elevations = new QTableWidget(0, 4);
    elevations->setObjectName(QStringLiteral("Building_Elevations"));
    elevations->setAccessibleName(QStringLiteral("Elevations"));
    elevations->setAccessibleDescription(QStringLiteral("One row per elevation: name, orientation, glazed façade "
                                                        "area and the floor area it serves, in m²; F2 edits a cell"));
    elevations->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Orientation"),
                                           QStringLiteral("Façade area (m²)"), QStringLiteral("Floor area (m²)")});
    elevations->setItemDelegateForColumn(OrientationColumn, new OrientationDelegate(elevations));
    elevations->setSelectionMode(QAbstractItemView::SingleSelection);
    elevations->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                | QAbstractItemView::EditKeyPressed);
    elevations->setTabKeyNavigation(false);
    elevations->verticalHeader()->hide();
    elevations->verticalHeader()->setDefaultSectionSize(elevations->fontMetrics().height() + 10);
    elevations->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    addElevation = namedButton(QStringLiteral("Building_Add"), QStringLiteral("&Add Elevation"),
                               QStringLiteral("Add an elevation"));
    removeElevation = namedButton(QStringLiteral("Building_Remove"), QStringLiteral("Re&move Elevation"),
                                  QStringLiteral("Remove the selected elevation"));
    elevationProblems = new QLabel;
    elevationProblems->setObjectName(QStringLiteral("Building_ElevationProblems"));
    elevationProblems->setAccessibleName(QStringLiteral("Problems with the elevations"));
    elevationProblems->setWordWrap(true);
    elevationProblems->setVisible(false);
    orderBy = new QComboBox;
    orderBy->setObjectName(QStringLiteral("Building_OrderBy"));
    orderBy->setAccessibleName(QStringLiteral("Order the systems and choose each elevation's best by"));
    for (CriterionId id : BuildingTotalCriteria)
        orderBy->addItem(utf8Text(criterion(id).label), int(id));

    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row({buddyLabel(QStringLiteral("&Elevations:"), elevations), addElevation, removeElevation,
                           buddyLabel(QStringLiteral("Order &by:"), orderBy), orderBy}));
    layout->addWidget(elevations, 1);
    layout->addWidget(elevationProblems);
    layout->addWidget(buildEnergyRow());

    connect(addElevation, &QPushButton::clicked, this, &BuildingWindow::addRow);
    connect(removeElevation, &QPushButton::clicked, this, &BuildingWindow::removeRow);
    connect(elevations, &QTableWidget::itemChanged, this, &BuildingWindow::readElevationTable);
    connect(orderBy, &QComboBox::currentIndexChanged, this, &BuildingWindow::readChoices);
    return area;
}

QWidget* BuildingWindow::buildEnergyRow()
{
    energy = new QCheckBox(QStringLiteral("&Running cost:"));
    energy->setObjectName(QStringLiteral("Building_Energy"));
    energy->setToolTip(QStringLiteral("Turn the annual demands into £ a year, and each system's payback against "
                                      "the benchmark option"));
    heatPrice =
        figureBox(QStringLiteral("Building_HeatPrice"), QStringLiteral("Heating price, £ per kWh"), 0, 10, 0.07);
    heatEfficiency =
        figureBox(QStringLiteral("Building_HeatEfficiency"), QStringLiteral("Heating efficiency"), 0.01, 10, 0.9);
    coolPrice =
        figureBox(QStringLiteral("Building_CoolPrice"), QStringLiteral("Cooling price, £ per kWh"), 0, 10, 0.25);
    coolCop = figureBox(QStringLiteral("Building_CoolCop"), QStringLiteral("Cooling coefficient of performance"), 0.01,
                        20, 3.0);
    QWidget* energyRow = row({energy, buddyLabel(QStringLiteral("Heating &price £/kWh"), heatPrice), heatPrice,
                              buddyLabel(QStringLiteral("e&fficiency"), heatEfficiency), heatEfficiency,
                              buddyLabel(QStringLiteral("Cooling pr&ice £/kWh"), coolPrice), coolPrice,
                              buddyLabel(QStringLiteral("C&OP"), coolCop), coolCop});
    connect(energy, &QCheckBox::toggled, this, &BuildingWindow::readChoices);
    for (QDoubleSpinBox* box : {heatPrice, heatEfficiency, coolPrice, coolCop})
        connect(box, &QDoubleSpinBox::valueChanged, this, &BuildingWindow::readChoices);
    return energyRow;
}

QWidget* BuildingWindow::buildSingleSystemsTab()
{
    singleSystems = resultTable(QStringLiteral("Building_SingleSystems"),
                                QStringLiteral("Systems that pass at every elevation, with their totals"));
    singleSystems->horizontalHeader()->setSortIndicatorShown(true);
    singleSystems->horizontalHeader()->setSectionsClickable(true);
    peaks = resultTable(QStringLiteral("Building_Peaks"), QStringLiteral("Peak loads of the selected system"));
    auto* peakNote = new QLabel(QStringLiteral("Peak loads of the selected system at each elevation, the largest "
                                               "marked. They occur at different hours and are never added up: a "
                                               "whole-building peak needs a simulation."));
    peakNote->setObjectName(QStringLiteral("Building_PeakNote"));
    peakNote->setWordWrap(true);
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->addWidget(singleSystems, 3);
    layout->addWidget(peakNote);
    layout->addWidget(peaks, 2);
    // A click on a heading sorts by it, a second the other way round.
    connect(singleSystems->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                if (column >= 0)
                    singleSystems->sortItems(column, order);
            });
    connect(singleSystems, &QTableWidget::itemSelectionChanged, this, &BuildingWindow::showPeaksOfSelected);
    return area;
}

QWidget* BuildingWindow::buildPerElevationTab()
{
    choices = resultTable(QStringLiteral("Building_Choices"), QStringLiteral("Each elevation's best option"));
    mixedTotals = resultTable(QStringLiteral("Building_MixedTotals"),
                              QStringLiteral("Totals of the best per elevation and the difference to the best "
                                             "single system"));
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->addWidget(choices, 3);
    layout->addWidget(mixedTotals, 1);
    return area;
}

void BuildingWindow::showProjectBuilding()
{
    m_building = m_host.project().building.value_or(BuildingInputs{});
    {
        const QSignalBlocker keepBy(orderBy);
        orderBy->setCurrentIndex(std::max(0, orderBy->findData(int(m_building.by))));
        const QSignalBlocker keepEnergy(energy);
        energy->setChecked(m_building.energy.has_value());
        const EnergyPrices prices = m_building.energy.value_or(
            EnergyPrices{heatPrice->value(), heatEfficiency->value(), coolPrice->value(), coolCop->value()});
        const std::array<std::pair<QDoubleSpinBox*, double>, 4> figures = {{{heatPrice, prices.heatPrice},
                                                                            {heatEfficiency, prices.heatEfficiency},
                                                                            {coolPrice, prices.coolPrice},
                                                                            {coolCop, prices.coolCop}}};
        for (const auto& [box, value] : figures) {
            const QSignalBlocker keep(box);
            box->setValue(value);
            box->setEnabled(energy->isChecked());
        }
    }
    fillElevationTable();
    recompute();
}

void BuildingWindow::fillElevationTable()
{
    const QSignalBlocker keep(elevations);
    elevations->setRowCount(int(m_building.elevations.size()));
    for (int r = 0; r < elevations->rowCount(); ++r) {
        const Elevation& e = m_building.elevations[std::size_t(r)];
        elevations->setItem(r, NameColumn, new QTableWidgetItem(QString::fromStdString(e.name)));
        elevations->setItem(r, OrientationColumn, new QTableWidgetItem(utf8Text(orientationName(e.orientation))));
        elevations->setItem(r, FacadeColumn, new QTableWidgetItem(areaText(e.facadeArea)));
        elevations->setItem(r, FloorColumn, new QTableWidgetItem(areaText(e.floorArea)));
    }
    elevationProblems->setVisible(false);
    removeElevation->setEnabled(elevations->rowCount() > 0);
    addElevation->setEnabled(elevations->rowCount() < MaxElevations);
}

// A new elevation facing the next of North, East, South and West, with
// areas to overwrite.
void BuildingWindow::addRow()
{
    const int r = elevations->rowCount();
    {
        const QSignalBlocker keep(elevations);
        elevations->insertRow(r);
        elevations->setItem(r, NameColumn, new QTableWidgetItem(QStringLiteral("Elevation %1").arg(r + 1)));
        elevations->setItem(r, OrientationColumn, new QTableWidgetItem(utf8Text(orientationName(1 + 2 * (r % 4)))));
        elevations->setItem(r, FacadeColumn, new QTableWidgetItem(QStringLiteral("100")));
        elevations->setItem(r, FloorColumn, new QTableWidgetItem(QStringLiteral("400")));
    }
    readElevationTable();
    elevations->setCurrentCell(r, NameColumn);
    elevations->setFocus();
}

void BuildingWindow::removeRow()
{
    const int r = elevations->currentRow();
    if (r < 0)
        return;
    elevations->removeRow(r);
    readElevationTable();
    elevations->setFocus();
}

// Reads every row; the building changes only when all of them make sense,
// and each cell that does not says why, in place and below the table.
void BuildingWindow::readElevationTable()
{
    const QSignalBlocker keep(elevations);
    std::vector<Elevation> read;
    QStringList problems;
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (int r = 0; r < elevations->rowCount(); ++r) {
        const QString name = elevations->item(r, NameColumn)->text().trimmed();
        const QString shownName = name.isEmpty() ? QStringLiteral("Row %1").arg(r + 1) : name;
        if (name.isEmpty())
            problems << QStringLiteral("%1 has no name.").arg(shownName);
        const std::optional<int> orientation =
            orientationCode(elevations->item(r, OrientationColumn)->text().toStdString());
        std::array<std::optional<double>, 2> areas;
        for (int column : {FacadeColumn, FloorColumn}) {
            QTableWidgetItem* cell = elevations->item(r, column);
            areas[std::size_t(column - FacadeColumn)] = readArea(cell->text());
            const bool bad = !areas[std::size_t(column - FacadeColumn)];
            const QString what = column == FacadeColumn ? QStringLiteral("façade area") : QStringLiteral("floor area");
            const QString problem = QStringLiteral("%1: the %2 \"%3\" is not a number of m² above zero.")
                                        .arg(shownName, what, cell->text());
            cell->setIcon(bad ? warning : QIcon());
            cell->setToolTip(bad ? problem : QString());
            cell->setData(Qt::AccessibleDescriptionRole, bad ? problem : QString());
            if (bad)
                problems << problem;
        }
        if (!name.isEmpty() && orientation && areas[0] && areas[1])
            read.push_back({name.toStdString(), *orientation, *areas[0], *areas[1]});
    }
    if (!problems.isEmpty())
        problems << QStringLiteral("The results are those of the building before this change.");
    elevationProblems->setText(problems.join(QLatin1Char('\n')));
    elevationProblems->setVisible(!problems.isEmpty());
    removeElevation->setEnabled(elevations->rowCount() > 0);
    addElevation->setEnabled(elevations->rowCount() < MaxElevations);
    if (!problems.isEmpty())
        return;
    m_building.elevations = std::move(read);
    storeInProject(QStringLiteral("Elevations"), 0);
    recompute();
}

// The total to order by and the energy prices.
void BuildingWindow::readChoices()
{
    m_building.by = static_cast<CriterionId>(orderBy->currentData().toInt());
    for (QDoubleSpinBox* box : {heatPrice, heatEfficiency, coolPrice, coolCop})
        box->setEnabled(energy->isChecked());
    m_building.energy.reset();
    if (energy->isChecked())
        m_building.energy =
            EnergyPrices{heatPrice->value(), heatEfficiency->value(), coolPrice->value(), coolCop->value()};
    storeInProject(QStringLiteral("Building Totals and Prices"), BuildingMergeKey);
    recompute();
}

void BuildingWindow::storeInProject(const QString& step, int mergeKey)
{
    std::optional<BuildingInputs> stored;
    if (!m_building.elevations.empty())
        stored = m_building;
    m_host.editProject(
        step, [stored](Project& project) { project.building = stored; }, mergeKey);
}

void BuildingWindow::recompute()
{
    m_assessment = {};
    if (m_building.elevations.empty()) {
        summary->setText(QStringLiteral("Add the building's elevations (at most %1) to see which systems pass at "
                                        "every one and what each costs and uses in a year.")
                             .arg(MaxElevations));
    } else if (const std::optional<std::string> problem = buildingSumProblem(m_host.dataset(), m_building)) {
        summary->setText(
            QStringLiteral("The building's totals cannot be worked out: %1.").arg(QString::fromStdString(*problem)));
    } else {
        m_assessment = assessBuilding(m_host.dataset(), criteriaFromInputs(m_host.filterInputs()), m_building);
        double facade = 0.0, floor = 0.0;
        for (const Elevation& e : m_building.elevations) {
            facade += e.facadeArea;
            floor += e.floorArea;
        }
        const qsizetype count = qsizetype(m_assessment.singleSystems.size());
        summary->setText(
            QStringLiteral("%1 %2, %3 m² of façade serving %4 m² of floor: %5 of %6 options pass the "
                           "main window's criteria at every elevation, best first by %7.")
                .arg(m_building.elevations.size())
                .arg(m_building.elevations.size() == 1 ? QStringLiteral("elevation") : QStringLiteral("elevations"))
                .arg(areaText(roundedFigure(facade)), areaText(roundedFigure(floor)))
                .arg(count)
                .arg(m_host.dataset().optionCount())
                .arg(utf8Text(criterion(m_building.by).label).toLower()));
    }
    showSingleSystems();
    showPerElevation();
    chart->showAssessment(m_assessment);
}

}  // namespace vitrana
