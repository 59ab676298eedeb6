/*
 * Shows the shortlisted options side by side as a table, as charts and as a radar, with a picker
 * to change the shortlist. A filter run calls refresh(), which reads the inputs and leads to
 * redraw(); that computes one comparison, keeps it in m_comparison and passes it to the views. The
 * column headings, the chart lines and their key share the order of its options, so a place means
 * the same option in each. Edits of verdicts, notes and the shortlist go to the project through
 * the host, and the window follows when told of the change.
 */
#include "analysis/compare/CompareWindow.h"

#include "analysis/compare/CompareCharts.h"
#include "analysis/compare/CompareExport.h"
#include "analysis/compare/CompareTable.h"
#include "analysis/compare/CompareTexts.h"
#include "analysis/compare/ProjectNotes.h"
#include "analysis/export/ExportPicture.h"
#include "core/selection/CsvText.h"
#include "core/selection/NumberText.h"
#include "core/selection/OrientationLookup.h"
#include "gui/FocusRing.h"
#include "gui/NamedButton.h"
#include "gui/Prompts.h"
#include "gui/SelectionHost.h"
#include "gui/ShortlistAdding.h"
#include "gui/TypedText.h"
#include "gui/WindowStyle.h"
#include "resources/Palette.h"

#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPolarChart>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace vitrana {

using namespace compare;

namespace {

const QString PageKey = QStringLiteral("Compare/page");

}  // namespace

CompareWindow::CompareWindow(SelectionHost& host, QWidget* parent) : QWidget(parent, Qt::Window), m_host(host)
{
    setObjectName(QStringLiteral("Compare"));
    setWindowTitle(QStringLiteral("Compare"));
    setAccessibleName(QStringLiteral("Compare"));
    auto* layout = new QVBoxLayout(this);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("Compare_Summary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    m_notInDataset = new QLabel;
    m_notInDataset->setObjectName(QStringLiteral("Compare_NotInDataset"));
    m_notInDataset->setWordWrap(true);
    m_notInDataset->setEnabled(false);  // greyed: kept, but nothing to compare
    layout->addWidget(m_notInDataset);
    layout->addWidget(buildPicker());
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("Compare_Pages"));
    m_pages->setAccessibleName(QStringLiteral("Views of the shortlist"));
    m_pages->addTab(buildTable(), QStringLiteral("&Figures"));
    m_pages->addTab(buildOrientations(), QStringLiteral("Across &orientations"));
    m_pages->addTab(buildRadar(), QStringLiteral("Ra&dar"));
    m_pages->addTab(new ProjectNotes(host), QStringLiteral("Project &notes"));
    // The page the user looked at last opens again.
    m_pages->setCurrentIndex(QSettings().value(PageKey, 0).toInt());
    // Connected after the stored page is set, so that opening the window does not write the
    // setting again.
    connect(m_pages, &QTabWidget::currentChanged, this, [](int page) { QSettings().setValue(PageKey, page); });
    layout->addWidget(m_pages, 1);
    // The wished size is cut to nine tenths of the free screen: on one 1000 wide and 800 high it
    // becomes 900 by 720.
    resize(QSize(1000, 780).boundedTo(screen()->availableSize() * 0.9));
    new FocusRing(this, FocusRing::Rings::FocusedControl);

    connect(m_addOption, &QPushButton::clicked, this, &CompareWindow::addPicked);
    connect(m_removeOption, &QPushButton::clicked, this, &CompareWindow::removePicked);
    connect(m_exportTable, &QPushButton::clicked, this, &CompareWindow::saveTable);
    connect(m_exportPng, &QPushButton::clicked, this, [this] { savePage(PictureFormat::Png); });
    connect(m_exportSvg, &QPushButton::clicked, this, [this] { savePage(PictureFormat::Svg); });
    host.whenFilterRuns(this, [this] { refresh(); });
    // A verdict or note set here is in the table already; other options
    // compared are drawn afresh.
    host.whenProjectChanges(this, ProjectAspect::Shortlist, [this] {
        // The two lists are compared in order, so the same options in another order are redrawn as
        // well. Keeping the table otherwise leaves the open verdict lists, and the focus on one,
        // in place while the user works through them.
        if (m_comparison && m_comparison->options == shortlisted())
            showDecisions();
        else
            redraw();
    });
    look::closeOnEscape(this);
}

QWidget* CompareWindow::buildPicker()
{
    m_picker = new QComboBox;
    m_picker->setObjectName(QStringLiteral("Compare_Picker"));
    m_picker->setAccessibleName(QStringLiteral("Option to add to or remove from the shortlist"));
    // The width follows the 28 characters set below and not the longest option name, which would
    // otherwise push the buttons aside.
    m_picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_picker->setMinimumContentsLength(28);
    auto* label = new QLabel(QStringLiteral("O&ption:"));
    // A label cannot take the focus itself; its shortcut letter works by passing the focus to its
    // buddy.
    label->setBuddy(m_picker);
    m_addOption = namedButton(QStringLiteral("Compare_Add"), QStringLiteral("&Add"),
                              QStringLiteral("Add the option to the shortlist"));
    m_removeOption = namedButton(QStringLiteral("Compare_Remove"), QStringLiteral("&Remove"),
                                 QStringLiteral("Remove the option from the shortlist"));
    m_exportTable = namedButton(QStringLiteral("Compare_ExportTable"), QStringLiteral("Export Table (&CSV)…"),
                                QStringLiteral("Export the table of figures as CSV"));
    m_exportPng = namedButton(QStringLiteral("Compare_ExportPng"), QStringLiteral("Export Page (P&NG)…"),
                              QStringLiteral("Export the page shown as a PNG picture"));
    m_exportSvg = namedButton(QStringLiteral("Compare_ExportSvg"), QStringLiteral("Export Page (&SVG)…"),
                              QStringLiteral("Export the page shown as an SVG drawing"));
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : std::initializer_list<QWidget*>{label, m_picker, m_addOption, m_removeOption})
        layout->addWidget(widget);
    layout->addStretch(1);
    for (QWidget* widget : {m_exportTable, m_exportPng, m_exportSvg})
        layout->addWidget(widget);
    return row;
}

QWidget* CompareWindow::buildTable()
{
    m_tableModel = new CompareTableModel(this);
    m_table = new QTableView;
    m_table->setModel(m_tableModel);
    // The view does not take ownership of a delegate, so the table is made its parent to have it
    // deleted.
    m_table->setItemDelegate(new VerdictDelegate(m_table));
    m_table->setObjectName(QStringLiteral("Compare_Table"));
    m_table->setAccessibleName(QStringLiteral("The shortlist's figures, one column per option"));
    // Tab then leaves the table instead of moving from cell to cell, which the tab order set in
    // openVerdicts() depends on.
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setDefaultSectionSize(150);
    // The rows must hold an open verdict list, so their height is at least that of a combo box,
    // measured on a temporary one. The text height plus 8 wins where the font is larger.
    m_table->verticalHeader()->setDefaultSectionSize(
        std::max(m_table->fontMetrics().height() + 8, QComboBox().sizeHint().height()));
    // The selection model is created by setModel(), so this has to come after it. Without a
    // current cell the column is -1, which pickOptionOf() ignores.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { pickOptionOf(current.column()); });
    // The model has not changed itself at this point. The edit goes to the project, and the change
    // comes back through whenProjectChanges, where showDecisions() puts it into the table.
    connect(m_tableModel, &CompareTableModel::verdictChosen, this, [this](int option, Verdict chosen) {
        m_host.editProject(QStringLiteral("Verdict on ") + optionCaption(option),
                           [option, chosen](Project& project) { project.shortlist.setVerdict(option, chosen); });
    });
    connect(m_tableModel, &CompareTableModel::noteEdited, this, [this](int option, const QString& note) {
        // Converted beforehand and captured by value, so the edit carries its own copy of the text
        // and does not depend on the signal's argument.
        const std::string text = note.toStdString();
        m_host.editProject(QStringLiteral("Note on ") + optionCaption(option),
                           [option, text](Project& project) { project.shortlist.setNote(option, text); });
    });
    return m_table;
}

QWidget* CompareWindow::buildOrientations()
{
    m_orientations = new QWidget;
    m_orientations->setObjectName(QStringLiteral("Compare_Orientations"));
    m_orientations->setAccessibleName(QStringLiteral("Each criterion at the eight orientations"));
    auto* layout = new QVBoxLayout(m_orientations);
    m_orientationKey = new QWidget;
    m_orientationKey->setObjectName(QStringLiteral("Compare_Key"));
    m_orientationKey->setAccessibleName(QStringLiteral("Key to the lines"));
    // Parented to the key, which takes it as its layout. showKey() casts that layout to a
    // QHBoxLayout, so the type must stay the same in both places.
    new QHBoxLayout(m_orientationKey);
    layout->addWidget(m_orientationKey);
    // Left empty here; showOrientationCharts() fills it once it knows how many criteria there are
    // to draw.
    m_chartGrid = new QGridLayout;
    layout->addLayout(m_chartGrid, 1);
    return m_orientations;
}

QWidget* CompareWindow::buildRadar()
{
    m_radarChart = new QPolarChart;
    // The view takes ownership of the chart; m_radarChart is kept beside it so that redraw() can
    // draw into the same chart again.
    m_radar = new QChartView(m_radarChart);
    m_radar->setObjectName(QStringLiteral("Compare_Radar"));
    m_radar->setAccessibleName(QStringLiteral("Radar of the shortlist"));
    m_radar->setAccessibleDescription(QStringLiteral("Each axis runs from the dataset's worst figure at this "
                                                     "orientation, at the centre, to its best, at the rim; the "
                                                     "table holds the same figures"));
    m_radar->setRenderHint(QPainter::Antialiasing);
    m_radar->setFocusPolicy(Qt::NoFocus);
    return m_radar;
}

void CompareWindow::refresh()
{
    // Read before anything is drawn, as redraw() takes the orientation and the criteria from
    // m_inputs. A redraw for another reason, such as a palette change, uses the inputs of the last
    // filter run.
    m_inputs = m_host.filterInputs();
    fillPicker();
    redraw();
}

void CompareWindow::fillPicker()
{
    const FacadeDataset& dataset = m_host.dataset();
    // Runs with every refresh, so an unchanged set of options is left alone; filling the list anew
    // would lose the option the user has picked.
    if (m_pickerOptions == dataset.optionIndex())
        return;
    m_pickerOptions = dataset.optionIndex();
    const QSignalBlocker quiet(m_picker);
    m_picker->clear();
    // The option's number is stored as the item's data. pickedOption() reads it and pickOptionOf()
    // searches by it, so neither depends on the position in the list.
    for (int option : dataset.optionNumbers())
        m_picker->addItem(
            optionCaption(option) + QStringLiteral(" – ") + QString::fromStdString(dataset.optionName(option)), option);
}

std::vector<int> CompareWindow::shortlisted() const
{
    std::vector<int> options;
    for (const ShortlistEntry& entry : m_host.project().shortlist.entries()) {
        // Options the dataset lacks are left out, as there are no figures to compare. The rest
        // keep the shortlist's order, which sets the order of the columns and the pens of the
        // lines.
        if (m_host.dataset().hasOption(entry.option))
            options.push_back(entry.option);
    }
    return options;
}

// The shortlisted options the dataset in use lacks stay on the shortlist,
// listed apart.
void CompareWindow::showNotInDataset()
{
    QStringList lines;
    for (int option : m_host.projectModel().missingOptions())
        lines << optionCaption(option) + QStringLiteral(": not in this dataset");
    m_notInDataset->setText(lines.join(u'\n'));
    // Hidden when empty, so that it takes no room in the layout.
    m_notInDataset->setVisible(!lines.isEmpty());
}

void CompareWindow::redraw()
{
    // An orientation text that names none keeps the last orientation read.
    const std::optional<int> read = orientationCode(m_inputs.orientationText);
    // Three sources in turn: the orientation just read, that of the last comparison, and 1 if
    // there has been none.
    const int orientation = read.value_or(m_comparison ? m_comparison->orientation : 1);
    const ShortlistComparison comparison =
        compareOptions(m_host.dataset(), shortlisted(), orientation, criteriaFromInputs(m_inputs));
    // Stored before the views are drawn, because showOrientationCharts() and showKey() read
    // m_comparison, and so does pickOptionOf() if the table's current cell moves while it is
    // filled.
    m_comparison = comparison;
    m_summary->setText(summaryText(comparison, m_host.dataset()));
    // Replaces the summary just set, so that figures shown for an earlier orientation are not
    // taken for those of the text typed.
    if (!read)
        m_summary->setText(
            QStringLiteral("\"%1\" is not one of the eight orientations; pick one in the main window's "
                           "list. The figures below are at %2, the last one read.")
                .arg(typedExcerpt(m_inputs.orientationText), QString::fromUtf8(orientationName(orientation))));
    showNotInDataset();
    showTable(comparison);
    showOrientationCharts();
    drawRadar(*m_radarChart, m_host.dataset(), comparison.orientation, comparison.options, isDark());
}

void CompareWindow::showTable(const ShortlistComparison& comparison)
{
    QList<QIcon> icons;
    // The column number is also the place that selects the pen, so a heading's icon matches the
    // option's line in the charts.
    for (int column = 0; column < int(comparison.options.size()); ++column)
        icons << QIcon(lineSample(column, isDark(), devicePixelRatioF()));
    m_tableModel->show(m_host.dataset(), comparison, m_host.project().shortlist, icons);
    // A model reset closes the open editors, so they are opened again after each show(). The
    // columns are fitted last, when the new texts are in.
    openVerdicts();
    fitColumns();
}

// Each option's column as wide as its figures and name, within reason: a
// long name shows whole in its tooltip.
void CompareWindow::fitColumns()
{
    constexpr int WidestColumn = 180;
    m_table->resizeColumnsToContents();
    // A column that needs 240 pixels is cut to 180, while one that needs 120 keeps its 120.
    for (int column = 0; column < m_tableModel->columnCount(); ++column)
        m_table->setColumnWidth(column, std::min(m_table->columnWidth(column), WidestColumn));
}

// The verdict and note of each option, from the project.
void CompareWindow::showDecisions()
{
    m_tableModel->showDecisions(m_host.project().shortlist);
    openVerdicts();
}

// Each verdict's list stays open on its cell; Tab goes from the table to
// each in turn.
void CompareWindow::openVerdicts()
{
    // The chain starts at the table and grows by one list at a time: table, first column's list,
    // second column's list, and so on.
    QWidget* previous = m_table;
    for (int column = 0; column < m_tableModel->columnCount(); ++column) {
        const QModelIndex verdict = m_tableModel->index(CompareTableModel::VerdictRow, column);
        // An option without a shortlist entry has a locked verdict cell. It gets no list, and the
        // chain passes over it.
        if (!(m_tableModel->flags(verdict) & Qt::ItemIsEditable))
            continue;
        m_table->openPersistentEditor(verdict);
        // Gives back the editor that the line above opened, or the one already open on this cell,
        // so the order can be set again on each call.
        QWidget* choices = m_table->indexWidget(verdict);
        setTabOrder(previous, choices);
        previous = choices;
    }
}

void CompareWindow::showOrientationCharts()
{
    const std::vector<Criterion> criteria = orientationCriteria(m_host.dataset());
    const QList<QChartView*> views = m_orientations->findChildren<QChartView*>();
    // The views are rebuilt only when their number changes; otherwise they are kept and given new
    // names and contents below. That also covers another dataset with as many criteria.
    if (views.size() != qsizetype(criteria.size())) {
        // Deleted at once and not later, so that the search further down finds the new views
        // alone.
        qDeleteAll(views);
        // Five criteria make three columns, so the fourth (place 3) goes to row 1, column 0; four
        // make two columns and two rows.
        const int columns = criteria.size() > 4 ? 3 : 2;
        for (std::size_t place = 0; place < criteria.size(); ++place) {
            auto* view = new QChartView(new QChart);
            view->setRenderHint(QPainter::Antialiasing);
            view->setFocusPolicy(Qt::NoFocus);
            view->setMinimumSize(240, 180);
            m_chartGrid->addWidget(view, int(place) / columns, int(place) % columns);
        }
    }
    // Searched again because the views may be new. Adding them to the grid made them children of
    // m_orientations, in the order of the criteria, which is why a place serves as the index here.
    const QList<QChartView*> shown = m_orientations->findChildren<QChartView*>();
    for (std::size_t place = 0; place < criteria.size(); ++place) {
        QChartView* view = shown[qsizetype(place)];
        const Criterion& criterion = criteria[place];
        view->setObjectName(QStringLiteral("Compare_Orientations_") + QString::fromUtf8(criterion.key));
        view->setAccessibleName(QString::fromUtf8(criterion.label) + QStringLiteral(" at the eight orientations"));
        drawAcrossOrientations(*view->chart(), m_host.dataset(), criterion, m_comparison->options, isDark());
    }
    showKey();
}

// The key to the lines above the small charts, which have no legend.
void CompareWindow::showKey()
{
    auto* layout = static_cast<QHBoxLayout*>(m_orientationKey->layout());
    // takeAt() hands over the item but not the widget in it, so both are deleted. Spacings and the
    // stretch have no widget, and deleting null does nothing.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (std::size_t place = 0; place < m_comparison->options.size(); ++place) {
        auto* sample = new QLabel;
        // The place selects the same pen as the heading icons in showTable().
        sample->setPixmap(lineSample(int(place), isDark(), devicePixelRatioF()));
        auto* caption = new QLabel(optionCaption(m_comparison->options[place]));
        layout->addWidget(sample);
        layout->addWidget(caption);
        layout->addSpacing(16);
    }
    layout->addStretch(1);
}

void CompareWindow::pickOptionOf(int column)
{
    // There is no comparison before the first redraw, and the column is -1 when the table has no
    // current cell; the picker then keeps its choice.
    if (m_comparison && column >= 0 && column < int(m_comparison->options.size()))
        m_picker->setCurrentIndex(m_picker->findData(m_comparison->options[std::size_t(column)]));
}

// An empty picker has no data, which reads as 0.
int CompareWindow::pickedOption() const { return m_picker->currentData().toInt(); }

void CompareWindow::addPicked() { addToShortlist(m_host, pickedOption(), this); }

void CompareWindow::removePicked()
{
    const int option = pickedOption();
    // Checked before the edit, so that the user gets a message and the project no edit that would
    // remove nothing.
    if (!m_host.project().shortlist.contains(option)) {
        showErrorMessage(this, QStringLiteral("%1 is not on the shortlist.").arg(optionCaption(option)));
        return;
    }
    m_host.editProject(QStringLiteral("Remove ") + optionCaption(option),
                       [option](Project& project) { project.shortlist.remove(option); });
}

// Lightness runs from 0 to 255, so a window colour in the lower half counts as dark.
bool CompareWindow::isDark() const { return palette().color(QPalette::Window).lightness() < 128; }

void CompareWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The pens and icons take their colours when they are drawn, so a switch between light and
    // dark needs a redraw. The test on m_comparison skips palette changes that come before there
    // is anything to show.
    if (event->type() == QEvent::PaletteChange && m_comparison)
        redraw();
}

}  // namespace vitrana
