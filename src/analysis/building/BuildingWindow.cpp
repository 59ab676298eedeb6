/*
 * Builds the window in which a building's elevations are entered and its façade systems compared,
 * and connects its controls. An edit goes from a control or the elevation table to the project
 * model; the host's notice of the change then runs recompute, which reads the project back through
 * building(). The widgets therefore follow the project, and an undo made elsewhere reaches them
 * the same way. The order and price controls are filled with their signals blocked, or showing the
 * project would write to it again. The host's notices are asked for once the widgets they update
 * exist.
 */
#include "analysis/building/BuildingWindow.h"

#include "analysis/building/BriefDialog.h"
#include "analysis/building/BuildingChart.h"
#include "analysis/building/BuildingTables.h"
#include "analysis/building/ElevationBriefs.h"
#include "analysis/building/ElevationTableModel.h"
#include "analysis/building/SystemsTableModel.h"
#include "analysis/building/wholelife/WholeLifePage.h"
#include "analysis/export/ExportPicture.h"
#include "core/figures/QtText.h"
#include "core/project/BriefCriteria.h"
#include "core/selection/CsvText.h"
#include "core/selection/FilterInputs.h"
#include "core/selection/NumberText.h"
#include "core/selection/OrientationLookup.h"
#include "gui/FocusRing.h"
#include "gui/NamedButton.h"
#include "gui/Prompts.h"
#include "gui/SelectionHost.h"
#include "gui/WindowStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vitrana {

using namespace building;

namespace {

// Where the window's choices are kept between uses.
const QString ChoicesGroup = QStringLiteral("Building");

// building() returns a reference, so a project without a building needs an object that outlives
// the call.
const BuildingInputs NoBuilding;

// The orientation cells are edited with the list of the eight.
class OrientationDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only makes the list; the view then calls setEditorData to pick the cell's current name. The
    // editor belongs to the parent passed in.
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
        // The cast holds because createEditor makes nothing but combo boxes. A text that is not in
        // the list is found at -1, which becomes the first orientation.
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
    // Set before the range and the value, which are rounded to the decimals in force: with the
    // default of two, a price of 0.075 could not be held. The value comes after the range because
    // it is clamped to it.
    box->setDecimals(3);
    box->setRange(min, max);
    box->setSingleStep(0.01);
    box->setValue(value);
    return box;
}

// The letter after & in the caption becomes a shortcut that moves the focus to the buddy, which
// works only once the two are tied.
QLabel* buddyLabel(const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

// Sets widgets side by side at the left, the stretch taking the spare width. The layout makes them
// children of the new area, which then owns them.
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
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("Building_Summary"));
    m_summary->setWordWrap(true);
    m_exportTable = namedButton(QStringLiteral("Building_ExportTable"), QStringLiteral("Export &Table (CSV)…"),
                                QStringLiteral("Export the single systems and the per-elevation choice as CSV"));
    m_exportPng = namedButton(QStringLiteral("Building_ExportPng"), QStringLiteral("Export Chart (PN&G)…"),
                              QStringLiteral("Export the chart as a PNG picture"));
    m_exportSvg = namedButton(QStringLiteral("Building_ExportSvg"), QStringLiteral("Export Chart (&SVG)…"),
                              QStringLiteral("Export the chart as an SVG drawing"));
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(buildEditor());
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("Building_Tabs"));
    m_tabs->setAccessibleName(QStringLiteral("Results"));
    m_tabs->addTab(buildSingleSystemsTab(), QStringLiteral("O&ne System"));
    m_tabs->addTab(buildPerElevationTab(), QStringLiteral("Per E&levation"));
    m_chart = new BuildingChart;
    m_tabs->addTab(m_chart, QStringLiteral("C&hart"));
    // The page is given the host directly; this window keeps no pointer to it and passes it no
    // results.
    m_tabs->addTab(new WholeLifePage(host), QStringLiteral("&Whole Life"));
    splitter->addWidget(m_tabs);
    splitter->setSizes({330, 520});
    layout->addWidget(m_summary);
    layout->addWidget(splitter, 1);
    layout->addWidget(row({m_exportTable, m_exportPng, m_exportSvg}));
    // On a screen with 1366 by 728 pixels available the limit is 1229 by 655, so the window opens
    // at 1000 by 655.
    resize(QSize(1000, 860).boundedTo(screen()->availableSize() * 0.9));
    // Restored before currentChanged is connected, so opening the window does not write the
    // setting back. Without a stored tab the first one shows.
    m_tabs->setCurrentIndex(QSettings().value(ChoicesGroup + QStringLiteral("/tab"), 0).toInt());
    new FocusRing(this, FocusRing::Rings::FocusedControl);

    connect(m_tabs, &QTabWidget::currentChanged, this,
            [](int tab) { QSettings().setValue(ChoicesGroup + QStringLiteral("/tab"), tab); });
    connect(m_exportTable, &QPushButton::clicked, this, &BuildingWindow::saveTable);
    connect(m_exportPng, &QPushButton::clicked, this, [this] { saveChart(PictureFormat::Png); });
    connect(m_exportSvg, &QPushButton::clicked, this, [this] { saveChart(PictureFormat::Svg); });
    // One reaction to each change: of the criteria, the dataset, or the
    // building, whoever made it.
    host.whenFilterRuns(this, [this] { recompute(); });
    host.whenProjectChanges(this, ProjectAspect::Building, [this] { recompute(); });
    // The appraisal offers the totals over the life, and orders by them.
    host.whenProjectChanges(this, ProjectAspect::Appraisal, [this] {
        // Ordered over the life, this window's results depend on the appraisal itself. Otherwise
        // an appraisal only changes which totals the order list offers, so the tables are left
        // alone with their sort and selection.
        if (building().byLife)
            recompute();
        else
            showChoices();
    });
    look::closeOnEscape(this);
}

// The reference points into the project, so it holds only until the project's building changes;
// call this again after a change rather than keep the result.
const BuildingInputs& BuildingWindow::building() const
{
    const std::optional<BuildingInputs>& building = m_host.project().building;
    return building ? *building : NoBuilding;
}

QWidget* BuildingWindow::buildEditor()
{
    m_elevations = new ElevationTableModel(m_host.projectModel(), this);
    m_elevations->setWarningIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    m_elevationTable = new QTableView;
    m_elevationTable->setModel(m_elevations);
    m_elevationTable->setObjectName(QStringLiteral("Building_Elevations"));
    m_elevationTable->setAccessibleName(QStringLiteral("Elevations"));
    m_elevationTable->setAccessibleDescription(
        QStringLiteral("One row per elevation: name, orientation, glazed façade "
                       "area and the floor area it serves, in m²; F2 edits a cell"));
    // A view does not own its delegates, so the table is made the parent and deletes this one
    // along with itself.
    m_elevationTable->setItemDelegateForColumn(OrientationColumn, new OrientationDelegate(m_elevationTable));
    m_elevationTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_elevationTable->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                      | QAbstractItemView::EditKeyPressed);
    m_elevationTable->setTabKeyNavigation(false);
    m_elevationTable->verticalHeader()->hide();
    m_elevationTable->verticalHeader()->setDefaultSectionSize(m_elevationTable->fontMetrics().height() + 10);
    m_elevationTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_addElevation = namedButton(QStringLiteral("Building_Add"), QStringLiteral("&Add Elevation"),
                                 QStringLiteral("Add an elevation"));
    m_removeElevation = namedButton(QStringLiteral("Building_Remove"), QStringLiteral("Re&move Elevation"),
                                    QStringLiteral("Remove the selected elevation"));
    m_editBrief = namedButton(QStringLiteral("Building_EditBrief"), QStringLiteral("E&dit Brief…"),
                              QStringLiteral("Give the selected elevation criteria of its own"));
    m_elevationProblems = new QLabel;
    m_elevationProblems->setObjectName(QStringLiteral("Building_ElevationProblems"));
    m_elevationProblems->setAccessibleName(QStringLiteral("Problems with the elevations"));
    m_elevationProblems->setWordWrap(true);
    m_elevationProblems->setVisible(false);
    m_orderBy = new QComboBox;
    m_orderBy->setObjectName(QStringLiteral("Building_OrderBy"));
    m_orderBy->setAccessibleName(QStringLiteral("Order the systems and choose each elevation's best by"));

    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        row({buddyLabel(QStringLiteral("&Elevations:"), m_elevationTable), m_addElevation, m_removeElevation,
             m_editBrief, buddyLabel(QStringLiteral("Order &by:"), m_orderBy), m_orderBy}));
    layout->addWidget(m_elevationTable, 1);
    layout->addWidget(m_elevationProblems);
    layout->addWidget(buildEnergyRow());

    connect(m_addElevation, &QPushButton::clicked, this, &BuildingWindow::addRow);
    connect(m_removeElevation, &QPushButton::clicked, this, &BuildingWindow::removeRow);
    connect(m_elevations, &ElevationTableModel::problemsChanged, this, &BuildingWindow::showProblems);
    // With no rows there is nothing to remove or to brief, and at MaxElevations no more can be
    // added. The states are worked out at a model reset, not at other changes of the model.
    connect(m_elevations, &QAbstractItemModel::modelReset, this, [this] {
        m_removeElevation->setEnabled(m_elevations->rowCount() > 0);
        m_editBrief->setEnabled(m_elevations->rowCount() > 0);
        m_addElevation->setEnabled(m_elevations->rowCount() < MaxElevations);
    });
    // With no cell current the row is -1, which becomes the first; openBrief itself turns down an
    // empty building.
    connect(m_editBrief, &QPushButton::clicked, this,
            [this] { openBrief(std::max(0, m_elevationTable->currentIndex().row())); });
    connect(m_elevationTable, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == BriefColumn)
            openBrief(index.row());
    });
    connect(m_orderBy, &QComboBox::currentIndexChanged, this, &BuildingWindow::readChoices);
    return area;
}

// The pound signs here are starting texts: showCurrency replaces the captions, the tooltip and the
// accessible names of the two prices with the dataset's currency.
QWidget* BuildingWindow::buildEnergyRow()
{
    m_energy = new QCheckBox(QStringLiteral("&Running cost:"));
    m_energy->setObjectName(QStringLiteral("Building_Energy"));
    m_energy->setToolTip(QStringLiteral("Turn the annual demands into £ a year, and each system's payback against "
                                        "the benchmark option"));
    m_heatPrice =
        figureBox(QStringLiteral("Building_HeatPrice"), QStringLiteral("Heating price, £ per kWh"), 0, 10, 0.07);
    m_heatEfficiency =
        figureBox(QStringLiteral("Building_HeatEfficiency"), QStringLiteral("Heating efficiency"), 0.01, 10, 0.9);
    m_coolPrice =
        figureBox(QStringLiteral("Building_CoolPrice"), QStringLiteral("Cooling price, £ per kWh"), 0, 10, 0.25);
    m_coolCop = figureBox(QStringLiteral("Building_CoolCop"), QStringLiteral("Cooling coefficient of performance"),
                          0.01, 20, 3.0);
    m_heatPriceCaption = buddyLabel(QStringLiteral("Heating &price £/kWh"), m_heatPrice);
    m_coolPriceCaption = buddyLabel(QStringLiteral("Cooling pr&ice £/kWh"), m_coolPrice);
    QWidget* energyRow = row(
        {m_energy, m_heatPriceCaption, m_heatPrice, buddyLabel(QStringLiteral("e&fficiency"), m_heatEfficiency),
         m_heatEfficiency, m_coolPriceCaption, m_coolPrice, buddyLabel(QStringLiteral("C&OP"), m_coolCop), m_coolCop});
    // Connected after the boxes have their starting values, so those do not reach the project by
    // themselves; choicesOfControls includes the prices only while this box is ticked.
    connect(m_energy, &QCheckBox::toggled, this, &BuildingWindow::readChoices);
    for (QDoubleSpinBox* box : {m_heatPrice, m_heatEfficiency, m_coolPrice, m_coolCop})
        connect(box, &QDoubleSpinBox::valueChanged, this, &BuildingWindow::readChoices);
    return energyRow;
}

// The systems pass from the model through a sorting proxy to the table, so a sort changes the view
// alone and the model keeps the assessment's order.
QWidget* BuildingWindow::buildSingleSystemsTab()
{
    m_systems = new SystemsTableModel(this);
    m_sortedSystems = new QSortFilterProxyModel(this);
    m_sortedSystems->setSourceModel(m_systems);
    // Compares the values the model gives under this role instead of the text shown, in which
    // "1,200" would come before "900".
    m_sortedSystems->setSortRole(Qt::UserRole);
    m_singleSystems = new QTableView;
    m_singleSystems->setModel(m_sortedSystems);
    setUpResultTable(m_singleSystems, QStringLiteral("Building_SingleSystems"),
                     QStringLiteral("Systems that pass at every elevation, with their totals"));
    // The indicator and the clicks are switched on separately because setSortingEnabled would sort
    // at once by the header's current column and lose the best-first order.
    m_singleSystems->horizontalHeader()->setSortIndicatorShown(true);
    m_singleSystems->horizontalHeader()->setSectionsClickable(true);
    m_peaks = resultTable(QStringLiteral("Building_Peaks"), QStringLiteral("Peak loads of the selected system"));
    auto* peakNote = new QLabel(QStringLiteral("Peak loads of the selected system at each elevation, the largest "
                                               "marked. They occur at different hours and are never added up: a "
                                               "whole-building peak needs a simulation."));
    peakNote->setObjectName(QStringLiteral("Building_PeakNote"));
    peakNote->setWordWrap(true);
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->addWidget(m_singleSystems, 3);
    layout->addWidget(peakNote);
    layout->addWidget(m_peaks, 2);
    // A click on a heading sorts by it, a second the other way round.
    connect(m_singleSystems->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) { m_sortedSystems->sort(column, order); });
    // setModel gives the view a new selection model, so this connection has to come after it, and
    // a later setModel would need it made again.
    connect(m_singleSystems->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BuildingWindow::showPeaksOfSelected);
    return area;
}

// Both tables start empty; showPerElevation gives them their headings and rows at each recompute.
QWidget* BuildingWindow::buildPerElevationTab()
{
    m_choices = resultTable(QStringLiteral("Building_Choices"), QStringLiteral("Each elevation's best option"));
    m_mixedTotals = resultTable(QStringLiteral("Building_MixedTotals"),
                                QStringLiteral("Totals of the best per elevation and the difference to the best "
                                               "single system"));
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->addWidget(m_choices, 3);
    layout->addWidget(m_mixedTotals, 1);
    return area;
}

void BuildingWindow::showProblems()
{
    const QStringList problems = m_elevations->problems();
    m_elevationProblems->setText(problems.join(QLatin1Char('\n')));
    m_elevationProblems->setVisible(!problems.isEmpty());
}

void BuildingWindow::addRow()
{
    // The controls' order and prices go along, so that a project with no building yet can take
    // them with its first elevation.
    m_elevations->addElevation(choicesOfControls());
    // Relies on the new elevation being the last row by the time the call above returns. Its name
    // becomes the current cell, ready to be typed over.
    m_elevationTable->setCurrentIndex(m_elevations->index(m_elevations->rowCount() - 1, NameColumn));
    m_elevationTable->setFocus();
}

void BuildingWindow::removeRow()
{
    // This is -1 when no cell is current, and then nothing is removed, unlike Edit Brief, which
    // falls back to the first row.
    const int r = m_elevationTable->currentIndex().row();
    if (r < 0)
        return;
    m_elevations->removeElevation(r);
    m_elevationTable->setFocus();
}

void BuildingWindow::openBrief(int row)
{
    // Callers pass a row of 0 or more; this check covers the upper end, such as row 0 of an empty
    // building.
    if (row >= int(building().elevations.size()))
        return;
    const Elevation& elevation = building().elevations[std::size_t(row)];
    // An elevation without a brief of its own starts from the main window's criteria, and the
    // dialog is told so by its fourth argument.
    const ElevationBrief start = elevation.brief.value_or(briefOfQuestion(m_host.question(), m_host.dataset()));
    auto* dialog =
        new BriefDialog(m_host.dataset(), QString::fromStdString(elevation.name), start, !elevation.brief, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The elevations may change meanwhile (an undo in the main window): the
    // brief goes to its elevation only while that row still holds it.
    const std::string name = elevation.name;
    // Row and name are captured by value, since the reference to the elevation may no longer be
    // valid when the dialog answers. If row 1 held North and an undo leaves East there, the names
    // differ and the brief is refused with a message.
    connect(dialog, &BriefDialog::briefChosen, this, [this, row, name](const std::optional<ElevationBrief>& brief) {
        const std::vector<Elevation>& now = building().elevations;
        if (row < int(now.size()) && now[std::size_t(row)].name == name)
            return setElevationBrief(m_host.projectModel(), row, brief);
        showErrorMessage(this, QStringLiteral("The elevation \"%1\" is no longer in the building: its brief is not "
                                              "applied.")
                                   .arg(QString::fromStdString(name)));
    });
    // Returns at once, so the answer arrives through the signal above, after this method has
    // ended.
    dialog->open();
}

}  // namespace vitrana
