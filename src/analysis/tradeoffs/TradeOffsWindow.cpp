/*
 * Ties the trade-offs chart, table and controls together and keeps them in step with the main
 * window's filter. refresh() takes the host's inputs when the filter runs, and redraw() works the
 * content out from them and the controls and hands it to showContent(), which fills every part.
 * Selection has one path: a click on the chart selects the table row, and the table's selection
 * rings the point. Sorting likewise goes through the table's header, which the sort controls drive
 * and follow. Choices are saved as they change and read back once, in the constructor.
 */
#include "analysis/tradeoffs/TradeOffsWindow.h"

#include "analysis/export/ExportPicture.h"
#include "analysis/tradeoffs/TradeOffsChart.h"
#include "analysis/tradeoffs/TradeOffsTable.h"
#include "analysis/tradeoffs/TradeOffsTableView.h"
#include "core/selection/OptionFilter.h"
#include "gui/FocusRing.h"
#include "gui/SelectionHost.h"
#include "gui/ShortlistAdding.h"
#include "gui/TypedText.h"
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
#include <QVBoxLayout>

namespace vitrana {
namespace {

QPushButton* exportButton(const QString& name, const QString& caption, const QString& accessible)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    return button;
}

// A row of controls without margins: `left` from the left edge, `right` at
// the right edge.
QWidget* controlRow(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right = {})
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : left)
        layout->addWidget(widget);
    layout->addStretch(1);
    for (QWidget* widget : right)
        layout->addWidget(widget);
    return row;
}

// The rows a column's width is fitted to, at most: the rows in view and
// others up to this many, not all 10,000 of a large dataset.
constexpr int FittedRows = 200;

// Where the window's choices are kept between uses.
const QString ChoicesGroup = QStringLiteral("TradeOffs");

// For example, with 3 of 40 options passing, the sentence ends "among the 3 that pass", or "among
// all 40" when the front is taken over all. One passing option and one near miss each have their
// own wording.
QString summaryText(const TradeOffsContent& content)
{
    int passing = 0;
    for (const OptionExplanation& option : content.explanation.options)
        passing += option.passes() ? 1 : 0;
    const qsizetype nearMisses = qsizetype(content.nearMisses.size());
    const int total = int(content.explanation.options.size());
    const QString set = content.frontOfAll ? QStringLiteral("all %1").arg(total)
                        : passing == 1     ? QStringLiteral("the one that passes")
                                           : QStringLiteral("the %1 that pass").arg(passing);
    return QStringLiteral("%1: %2 of %3 options pass, %4 %5; %6 on the front of %7 and %8 among %9.")
        .arg(QString::fromUtf8(orientationName(content.orientation)))
        .arg(passing)
        .arg(total)
        .arg(nearMisses)
        .arg(nearMisses == 1 ? QStringLiteral("nearly passes") : QStringLiteral("nearly pass"))
        .arg(content.front.front.size())
        .arg(QString::fromStdString(content.acrossName()), QString::fromUtf8(content.up.label).toLower(), set);
}

}  // namespace

// Builds the widgets, restores the saved choices and only then connects the controls to redraw()
// and rememberChoices(), so that restoring neither draws nor saves a half-restored set. The
// content itself arrives with refresh(), so until then m_content is empty and the methods that
// read it check for that.
TradeOffsWindow::TradeOffsWindow(SelectionHost& host, QWidget* parent) : QWidget(parent, Qt::Window), m_host(host)
{
    setObjectName(QStringLiteral("TradeOffs"));
    setWindowTitle(QStringLiteral("Trade-offs"));
    setAccessibleName(QStringLiteral("Trade-offs"));
    auto* layout = new QVBoxLayout(this);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("TradeOffs_Summary"));
    m_summary->setWordWrap(true);
    // The export buttons beside the summary, so that the window stays
    // narrow enough to stand beside the main window.
    QWidget* controls = buildControls();
    auto* top = new QHBoxLayout;
    top->addWidget(m_summary, 1);
    // buildControls() has to run before this, as it creates these buttons although it does not
    // place them.
    for (QWidget* button : {m_exportTable, m_exportPng, m_exportSvg})
        top->addWidget(button, 0, Qt::AlignTop);
    layout->addLayout(top);
    layout->addWidget(controls);
    auto* splitter = new QSplitter(Qt::Vertical);
    m_chart = new TradeOffsChart(host.dataset());
    splitter->addWidget(m_chart);
    splitter->addWidget(buildTableArea());
    // The chart takes a little more room than the table, on any screen.
    splitter->setSizes({560, 440});
    layout->addWidget(splitter, 1);
    // At most nine tenths of the free screen: on 1366 by 728 the window opens at 1100 wide, since
    // 1229 is allowed, and 655 high.
    resize(QSize(1100, 860).boundedTo(screen()->availableSize() * 0.9));
    restoreChoices();
    new FocusRing(this, FocusRing::Rings::FocusedControl);

    connect(m_chart, &TradeOffsChart::optionClicked, this, &TradeOffsWindow::selectOption);
    connect(m_upAxis, &QComboBox::currentIndexChanged, this, &TradeOffsWindow::redraw);
    connect(m_within, &QDoubleSpinBox::valueChanged, this, &TradeOffsWindow::redraw);
    connect(m_frontOfAll, &QCheckBox::toggled, this, &TradeOffsWindow::redraw);
    connect(m_nearMissesOnly, &QCheckBox::toggled, this, &TradeOffsWindow::showOnlyNearMisses);
    // Slots run in the order they were connected. sortAsChosen() was connected to the descending
    // box while the table area was built, so the table is already sorted anew when
    // rememberChoices() reads its order.
    for (QCheckBox* box : {m_frontOfAll, m_nearMissesOnly, m_descending})
        connect(box, &QCheckBox::toggled, this, &TradeOffsWindow::rememberChoices);
    connect(m_upAxis, &QComboBox::currentIndexChanged, this, &TradeOffsWindow::rememberChoices);
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &TradeOffsWindow::rememberChoices);
    connect(m_exportTable, &QPushButton::clicked, this, &TradeOffsWindow::saveTable);
    connect(m_exportPng, &QPushButton::clicked, this, [this] { saveChart(PictureFormat::Png); });
    connect(m_exportSvg, &QPushButton::clicked, this, [this] { saveChart(PictureFormat::Svg); });
    host.whenFilterRuns(this, [this] { refresh(); });
    look::closeOnEscape(this);
    // The keyboard reaches the exports after the chart's controls.
    setTabOrder(m_frontOfAll, m_exportTable);
    setTabOrder(m_exportTable, m_exportPng);
    setTabOrder(m_exportPng, m_exportSvg);
}

QWidget* TradeOffsWindow::buildControls()
{
    m_upAxis = new QComboBox;
    m_upAxis->setObjectName(QStringLiteral("TradeOffs_UpAxis"));
    m_upAxis->setAccessibleName(QStringLiteral("Criterion charted up the side"));
    fillUpChoices();
    auto* upLabel = new QLabel(QStringLiteral("&Up the side:"));
    upLabel->setBuddy(m_upAxis);
    m_within = new QDoubleSpinBox;
    m_within->setObjectName(QStringLiteral("TradeOffs_Within"));
    m_within->setAccessibleName(QStringLiteral("Near misses within per cent of the threshold"));
    m_within->setRange(0, 1000);
    m_within->setDecimals(1);
    m_within->setValue(10);
    m_within->setSuffix(QStringLiteral(" %"));
    auto* withinLabel = new QLabel(QStringLiteral("Near misses &within:"));
    withinLabel->setBuddy(m_within);
    m_frontOfAll = new QCheckBox(QStringLiteral("Front over &all options"));
    m_frontOfAll->setObjectName(QStringLiteral("TradeOffs_FrontOfAll"));
    m_frontOfAll->setToolTip(QStringLiteral("Take the front over all the options, not only over those that pass"));
    m_exportTable = exportButton(QStringLiteral("TradeOffs_ExportTable"), QStringLiteral("Export &Table (CSV)…"),
                                 QStringLiteral("Export the table as CSV"));
    m_exportPng = exportButton(QStringLiteral("TradeOffs_ExportPng"), QStringLiteral("Export Chart (&PNG)…"),
                               QStringLiteral("Export the chart as a PNG picture"));
    m_exportSvg = exportButton(QStringLiteral("TradeOffs_ExportSvg"), QStringLiteral("Export Chart (&SVG)…"),
                               QStringLiteral("Export the chart as an SVG drawing"));
    return controlRow({upLabel, m_upAxis, withinLabel, m_within, m_frontOfAll});
}

QWidget* TradeOffsWindow::buildTableArea()
{
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    m_impact = new QLabel;
    m_impact->setObjectName(QStringLiteral("TradeOffs_Impact"));
    m_impact->setAccessibleName(QStringLiteral("Impact of each ticked criterion"));
    m_impact->setWordWrap(true);
    m_impact->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_model = new TradeOffsTableModel(this);
    m_shown = new TradeOffsSortModel(this);
    m_shown->setSourceModel(m_model);
    // TradeOffsSortModel settles ties by SortRole itself, so the proxy has to sort by the same
    // role.
    m_shown->setSortRole(SortRole);
    // The near-miss switch filters on the text of this column.
    m_shown->setFilterKeyColumn(StatusColumn);
    m_table = new TradeOffsTableView;
    m_table->setObjectName(QStringLiteral("TradeOffs_Table"));
    m_table->setAccessibleName(QStringLiteral("All options with their status, failures and figures"));
    m_table->setModel(m_shown);
    m_table->setSortingEnabled(true);
    // Gives the table a defined order from the start; restoreChoices() replaces it with the saved
    // one.
    m_table->sortByColumn(0, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setResizeContentsPrecision(FittedRows);
    // Set before the first freezeColumns(), which copies this row height to the frozen view so
    // that the rows of both line up.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    // Tab moves on to the next control instead of from cell to cell, so the keyboard can leave the
    // table.
    m_table->setTabKeyNavigation(false);
    // The selection model exists only once the model is set, and another setModel() would replace
    // it and drop this connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TradeOffsWindow::followTableSelection);
    // Over the frozen columns as over the rest of the table.
    QAction* shortlist = offerShortlistAdding(m_table, m_host, [this] { return selectedOption().value_or(0); });
    // The frozen view covers part of the table and gets the right-clicks there, so it needs the
    // same action and menu policy.
    m_table->frozenView()->addAction(shortlist);
    m_table->frozenView()->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The header reports a sort from a heading click, the sort controls or the restored choices
    // alike, so one connection keeps the controls right for all of them.
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &TradeOffsWindow::showSortOf);
    layout->addWidget(m_impact);
    layout->addWidget(buildTableSwitches());
    layout->addWidget(m_table, 1);
    return area;
}

// The near-miss switch, and the table's sorting for the keyboard: the same
// as clicking a column heading.
QWidget* TradeOffsWindow::buildTableSwitches()
{
    m_nearMissesOnly = new QCheckBox(QStringLiteral("&Near misses only"));
    m_nearMissesOnly->setObjectName(QStringLiteral("TradeOffs_NearMissesOnly"));
    m_sortBy = new QComboBox;
    m_sortBy->setObjectName(QStringLiteral("TradeOffs_SortBy"));
    m_sortBy->setAccessibleName(QStringLiteral("Sort the table by"));
    auto* sortLabel = new QLabel(QStringLiteral("S&ort by:"));
    sortLabel->setBuddy(m_sortBy);
    m_descending = new QCheckBox(QStringLiteral("&Descending"));
    m_descending->setObjectName(QStringLiteral("TradeOffs_Descending"));
    connect(m_sortBy, &QComboBox::currentIndexChanged, this, &TradeOffsWindow::sortAsChosen);
    connect(m_descending, &QCheckBox::toggled, this, &TradeOffsWindow::sortAsChosen);
    return controlRow({m_nearMissesOnly, sortLabel, m_sortBy, m_descending});
}

// Keeps the selected option selected when it is still shown; when it is
// not, nothing is (the table would pick a neighbour of its own).
void TradeOffsWindow::showOnlyNearMisses(bool only)
{
    // Read before the filter changes, since filtering a selected row away alters the selection.
    const std::optional<int> selected = selectedOption();
    // The filter compares with the text the status column displays, so both have to come from
    // statusText().
    m_shown->setFilterFixedString(only ? QString::fromUtf8(statusText(OptionStatus::NearMiss)) : QString());
    if (selected && m_content && (!only || m_content->status(*selected) == OptionStatus::NearMiss))
        selectOption(*selected);
    else
        m_table->clearSelection();
}

void TradeOffsWindow::restoreChoices()
{
    QSettings settings;
    settings.beginGroup(ChoicesGroup);
    // A saved key the dataset does not offer is not found, and the axis then stays at the choice
    // fillUpChoices() made.
    const int axis = m_upAxis->findData(settings.value(QStringLiteral("upAxis")));
    if (axis >= 0)
        m_upAxis->setCurrentIndex(axis);
    m_frontOfAll->setChecked(settings.value(QStringLiteral("frontOfAll"), false).toBool());
    m_nearMissesOnly->setChecked(settings.value(QStringLiteral("nearMissesOnly"), false).toBool());
    // Called by hand because the switch is not yet connected to it when its saved state is set.
    showOnlyNearMisses(m_nearMissesOnly->isChecked());
    const bool down = settings.value(QStringLiteral("descending"), false).toBool();
    // The sort list has no headings yet, so it cannot show this column; fillSortChoices() selects
    // it once the first content has given the headings.
    m_table->sortByColumn(settings.value(QStringLiteral("sortColumn"), 0).toInt(),
                          down ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Writes all the choices whichever one changed. The near-miss percentage is not among them, so a
// new window starts at 10 % again. The sort is read from the sorted model rather than the
// controls, as that is what the table shows.
void TradeOffsWindow::rememberChoices() const
{
    QSettings settings;
    settings.beginGroup(ChoicesGroup);
    settings.setValue(QStringLiteral("upAxis"), m_upAxis->currentData());
    settings.setValue(QStringLiteral("frontOfAll"), m_frontOfAll->isChecked());
    settings.setValue(QStringLiteral("nearMissesOnly"), m_nearMissesOnly->isChecked());
    settings.setValue(QStringLiteral("sortColumn"), m_shown->sortColumn());
    settings.setValue(QStringLiteral("descending"), m_shown->sortOrder() == Qt::DescendingOrder);
}

void TradeOffsWindow::sortAsChosen()
{
    // The list's entries stand in the order of the model's columns, so the index chosen is the
    // column number.
    m_table->sortByColumn(m_sortBy->currentIndex(),
                          m_descending->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TradeOffsWindow::showSortOf(int column, Qt::SortOrder order)
{
    // Unblocked, setting the list would sort at once with the box's old state. After a click that
    // sorts column 3 descending with the box unticked, column 3 would be sorted ascending again
    // and the click lost.
    const QSignalBlocker keepSort(m_sortBy);
    const QSignalBlocker keepOrder(m_descending);
    m_sortBy->setCurrentIndex(column);
    m_descending->setChecked(order == Qt::DescendingOrder);
}

// Every figure of the dataset but the one charted across; filled again for
// a dataset of other criteria, keeping the choice where it has it.
void TradeOffsWindow::fillUpChoices()
{
    const FacadeDataset& dataset = m_host.dataset();
    const Criterion across = tradeOffsAcross(dataset);
    QList<std::pair<QString, QString>> choices;
    for (const Criterion& figure : tradeOffsFigures(dataset)) {
        // Left out because charting one criterion both across and up would say nothing;
        // tradeOffsContent() would replace such a choice anyway.
        if (!(figure == across))
            choices.append({QString::fromUtf8(figure.label), QString::fromUtf8(figure.key)});
    }
    QList<std::pair<QString, QString>> shown;
    for (int i = 0; i < m_upAxis->count(); ++i)
        shown.append({m_upAxis->itemText(i), m_upAxis->itemData(i).toString()});
    // Labels and keys are compared in order, so the usual refresh, with the same criteria, leaves
    // the list and its selection untouched.
    if (shown == choices)
        return;
    // Read before clear(), which would lose it. On the first filling there is no choice yet, so
    // the default from tradeOffsUp() is taken.
    const QVariant chosen = m_upAxis->currentData();
    // Clearing and filling move the current index, and each move would otherwise redraw and save a
    // choice nobody made.
    const QSignalBlocker quiet(m_upAxis);
    m_upAxis->clear();
    for (const auto& [label, key] : choices)
        m_upAxis->addItem(label, key);
    const int kept = m_upAxis->findData(chosen);
    m_upAxis->setCurrentIndex(kept >= 0 ? kept : m_upAxis->findData(QString::fromUtf8(tradeOffsUp(dataset).key)));
}

// The list is brought up to date before redraw(), which looks its current key up among the
// dataset's figures.
void TradeOffsWindow::refresh()
{
    m_inputs = m_host.filterInputs();
    fillUpChoices();
    redraw();
}

// Works from the stored inputs, so a change of axis, percentage or front needs no new run of the
// filter. When the orientation cannot be read, only the summary changes, and m_content, chart and
// table stay together as they were.
void TradeOffsWindow::redraw()
{
    const std::vector<Criterion> figures = tradeOffsFigures(m_host.dataset());
    const std::optional<Criterion> up = criterionByKey(figures, m_upAxis->currentData().toString().toStdString());
    if (const std::optional<TradeOffsContent> content =
            tradeOffsContent(m_host.dataset(), m_inputs, up.value_or(tradeOffsUp(m_host.dataset())), m_within->value(),
                             m_frontOfAll->isChecked())) {
        showContent(*content);
        return;
    }
    // The figures stay those of the last orientation that could be read.
    m_summary->setText(QStringLiteral("\"%1\" is not one of the eight orientations; pick one in the main window's "
                                      "list. The figures below are from the last one read.")
                           .arg(typedExcerpt(m_inputs.orientationText)));
}

// The order matters here. The selection is read before the model is reset, which clears it; the
// sort list and column widths need the new columns; and freezeColumns() comes after the resizing
// because it copies the widths. The selection is put back last, when the chart and table both hold
// the new options.
void TradeOffsWindow::showContent(const TradeOffsContent& content)
{
    const std::optional<int> selected = selectedOption();
    m_content = content;
    m_summary->setText(summaryText(content));
    m_impact->setText(QString::fromStdString(impactText(content.impact)));
    m_chart->showContent(content);
    m_model->show(m_host.dataset(), content);
    fillSortChoices();
    m_table->resizeColumnsToContents();
    m_table->freezeColumns({0, nameColumn(*m_model)});
    if (selected)
        selectOption(*selected);
    else
        m_chart->highlight(std::nullopt);
}

// The headings as the sort choices; the front's heading names the axis.
void TradeOffsWindow::fillSortChoices()
{
    // Adding the first heading to an empty list makes it current, which would sort the table by
    // column 0 in place of the sort restored.
    const QSignalBlocker keepSort(m_sortBy);
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QString heading = m_model->headerData(column, Qt::Horizontal).toString();
        // Headings are changed in place where an entry exists, so the list is not emptied and
        // rebuilt with each redraw.
        if (column < m_sortBy->count())
            m_sortBy->setItemText(column, heading);
        else
            m_sortBy->addItem(heading);
    }
    // A dataset of fewer criteria has fewer columns.
    while (m_sortBy->count() > m_model->columnCount())
        m_sortBy->removeItem(m_sortBy->count() - 1);
    m_sortBy->setCurrentIndex(m_shown->sortColumn());
}

// Gives the option number rather than the row, because a row's number changes with each sort,
// filter or refresh and the option's does not.
std::optional<int> TradeOffsWindow::selectedOption() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return optionOfRow(*m_shown, rows.front().row());
}

// Searches the rows as shown, as sorting and filtering leave no fixed relation between row and
// option. Selecting the row also rings the point, through followTableSelection().
void TradeOffsWindow::selectOption(int option)
{
    for (int row = 0; row < m_shown->rowCount(); ++row) {
        if (optionOfRow(*m_shown, row) == option) {
            m_table->selectRow(row);
            m_table->scrollTo(m_shown->index(row, 0));
            return;
        }
    }
    // Hidden by the near-miss switch: ring it on the chart all the same.
    m_table->clearSelection();
    // Has to come after clearing the selection, since that runs followTableSelection(), which
    // removes the ring.
    m_chart->highlight(option);
}

void TradeOffsWindow::followTableSelection() { m_chart->highlight(selectedOption()); }

// "trade-offs South West": a file name that says what the export holds.
QString TradeOffsWindow::exportName() const
{
    const QString orientation = m_content ? QString::fromUtf8(orientationName(m_content->orientation)) : QString();
    // Without content the orientation is empty, and trimming drops the space left at the end.
    return (QStringLiteral("trade-offs ") + orientation).trimmed();
}

QStringList TradeOffsWindow::exportTitle() const
{
    QStringList lines;
    if (m_content) {
        const QString date = exportDate();
        // The namespace is spelt out because this method's own name hides the free function.
        for (const std::string& line : vitrana::exportTitle(*m_content, m_inputs, date.toStdString()))
            lines << QString::fromStdString(line);
    }
    return lines;
}

void TradeOffsWindow::saveTable()
{
    // Passes the sorted and filtered model, so the export holds the rows in view order and, with
    // the near-miss switch on, the near misses alone.
    saveCsv(this, exportName(), [this] { return tradeOffsCsv(*m_shown, m_host.dataset()); });
}

// The size is worked out for the same title lines that are later painted, so both use one list.
// The painting callback holds its own copy, as it can run after the function that made the list
// has returned. The first line also serves as the picture's title, with "Trade-offs" standing in
// when there is no content.
void TradeOffsWindow::saveChart(PictureFormat format)
{
    savePicture(this, format, QStringLiteral("Export Chart"), exportName(), [this] {
        const QStringList title = exportTitle();
        return ExportPicture{m_chart->exportSize(title), title.value(0, QStringLiteral("Trade-offs")),
                             [this, title](QPainter& painter) { m_chart->paintForExport(painter, title); }};
    });
}

}  // namespace vitrana
