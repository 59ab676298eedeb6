#include "analysis/compare/CompareWindow.h"

#include "analysis/compare/CompareCharts.h"
#include "analysis/compare/CompareExport.h"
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
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vitrana {

using namespace compare;

namespace {

// The table's first rows; the criteria's rows follow.
enum FixedRow { NameRow, GlazingRow, ShadingRow, VerdictRow, NoteRow, CriteriaRow, FixedRowCount };

constexpr std::array<std::pair<Verdict, const char*>, 3> VerdictCaptions = {{
    {Verdict::Keep, "Keep"},
    {Verdict::Maybe, "Maybe"},
    {Verdict::Reject, "Reject"},
}};

const QString PageKey = QStringLiteral("Compare/page");

}  // namespace

CompareWindow::CompareWindow(SelectionHost& host, QWidget* parent) : QWidget(parent, Qt::Window), m_host(host)
{
    setObjectName(QStringLiteral("Compare"));
    setWindowTitle(QStringLiteral("Compare"));
    setAccessibleName(QStringLiteral("Compare"));
    auto* layout = new QVBoxLayout(this);
    summary = new QLabel;
    summary->setObjectName(QStringLiteral("Compare_Summary"));
    summary->setWordWrap(true);
    layout->addWidget(summary);
    notInDataset = new QLabel;
    notInDataset->setObjectName(QStringLiteral("Compare_NotInDataset"));
    notInDataset->setWordWrap(true);
    notInDataset->setEnabled(false);  // greyed: kept, but nothing to compare
    layout->addWidget(notInDataset);
    layout->addWidget(buildPicker());
    pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("Compare_Pages"));
    pages->setAccessibleName(QStringLiteral("Views of the shortlist"));
    pages->addTab(buildTable(), QStringLiteral("&Figures"));
    pages->addTab(buildOrientations(), QStringLiteral("Across &orientations"));
    pages->addTab(buildRadar(), QStringLiteral("Ra&dar"));
    pages->addTab(new ProjectNotes(host), QStringLiteral("Project &notes"));
    // The page the user looked at last opens again.
    pages->setCurrentIndex(QSettings().value(PageKey, 0).toInt());
    connect(pages, &QTabWidget::currentChanged, this, [](int page) { QSettings().setValue(PageKey, page); });
    layout->addWidget(pages, 1);
    resize(QSize(1000, 780).boundedTo(screen()->availableSize() * 0.9));
    new FocusRing(this, FocusRing::Rings::FocusedControl);

    connect(addOption, &QPushButton::clicked, this, &CompareWindow::addPicked);
    connect(removeOption, &QPushButton::clicked, this, &CompareWindow::removePicked);
    connect(exportTable, &QPushButton::clicked, this, &CompareWindow::saveTable);
    connect(exportPng, &QPushButton::clicked, this, [this] { savePage(PictureFormat::Png); });
    connect(exportSvg, &QPushButton::clicked, this, [this] { savePage(PictureFormat::Svg); });
    host.whenFilterRuns(this, [this] { refresh(); });
    // A verdict or note set here is in the table already; other options
    // compared are drawn afresh.
    host.whenProjectChanges(this, ProjectAspect::Shortlist, [this] {
        if (m_comparison && m_comparison->options == shortlisted())
            showDecisions();
        else
            redraw();
    });
    look::closeOnEscape(this);
}

QWidget* CompareWindow::buildPicker()
{
    picker = new QComboBox;
    picker->setObjectName(QStringLiteral("Compare_Picker"));
    picker->setAccessibleName(QStringLiteral("Option to add to or remove from the shortlist"));
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(28);
    auto* label = new QLabel(QStringLiteral("O&ption:"));
    label->setBuddy(picker);
    addOption = namedButton(QStringLiteral("Compare_Add"), QStringLiteral("&Add"),
                            QStringLiteral("Add the option to the shortlist"));
    removeOption = namedButton(QStringLiteral("Compare_Remove"), QStringLiteral("&Remove"),
                               QStringLiteral("Remove the option from the shortlist"));
    exportTable = namedButton(QStringLiteral("Compare_ExportTable"), QStringLiteral("Export Table (&CSV)…"),
                              QStringLiteral("Export the table of figures as CSV"));
    exportPng = namedButton(QStringLiteral("Compare_ExportPng"), QStringLiteral("Export Page (P&NG)…"),
                            QStringLiteral("Export the page shown as a PNG picture"));
    exportSvg = namedButton(QStringLiteral("Compare_ExportSvg"), QStringLiteral("Export Page (&SVG)…"),
                            QStringLiteral("Export the page shown as an SVG drawing"));
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : std::initializer_list<QWidget*>{label, picker, addOption, removeOption})
        layout->addWidget(widget);
    layout->addStretch(1);
    for (QWidget* widget : {exportTable, exportPng, exportSvg})
        layout->addWidget(widget);
    return row;
}

QWidget* CompareWindow::buildTable()
{
    table = new QTableWidget;
    table->setObjectName(QStringLiteral("Compare_Table"));
    table->setAccessibleName(QStringLiteral("The shortlist's figures, one column per option"));
    table->setTabKeyNavigation(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    table->setWordWrap(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setDefaultSectionSize(150);
    table->verticalHeader()->setDefaultSectionSize(
        std::max(table->fontMetrics().height() + 8, QComboBox().sizeHint().height()));
    connect(table, &QTableWidget::itemChanged, this, &CompareWindow::noteEdited);
    connect(table, &QTableWidget::currentCellChanged, this, [this](int, int column) { pickOptionOf(column); });
    return table;
}

QWidget* CompareWindow::buildOrientations()
{
    orientations = new QWidget;
    orientations->setObjectName(QStringLiteral("Compare_Orientations"));
    orientations->setAccessibleName(QStringLiteral("Each criterion at the eight orientations"));
    auto* layout = new QVBoxLayout(orientations);
    orientationKey = new QWidget;
    orientationKey->setObjectName(QStringLiteral("Compare_Key"));
    orientationKey->setAccessibleName(QStringLiteral("Key to the lines"));
    new QHBoxLayout(orientationKey);
    layout->addWidget(orientationKey);
    m_chartGrid = new QGridLayout;
    layout->addLayout(m_chartGrid, 1);
    return orientations;
}

QWidget* CompareWindow::buildRadar()
{
    m_radarChart = new QPolarChart;
    radar = new QChartView(m_radarChart);
    radar->setObjectName(QStringLiteral("Compare_Radar"));
    radar->setAccessibleName(QStringLiteral("Radar of the shortlist"));
    radar->setAccessibleDescription(QStringLiteral("Each axis runs from the dataset's worst figure at this "
                                                   "orientation, at the centre, to its best, at the rim; the "
                                                   "table holds the same figures"));
    radar->setRenderHint(QPainter::Antialiasing);
    radar->setFocusPolicy(Qt::NoFocus);
    return radar;
}

void CompareWindow::refresh()
{
    m_inputs = m_host.filterInputs();
    fillPicker();
    redraw();
}

void CompareWindow::fillPicker()
{
    const FacadeDataset& dataset = m_host.dataset();
    if (m_pickerOptions == dataset.optionIndex())
        return;
    m_pickerOptions = dataset.optionIndex();
    const QSignalBlocker quiet(picker);
    picker->clear();
    for (int option : dataset.optionNumbers())
        picker->addItem(
            optionCaption(option) + QStringLiteral(" – ") + QString::fromStdString(dataset.optionName(option)), option);
}

std::vector<int> CompareWindow::shortlisted() const
{
    std::vector<int> options;
    for (const ShortlistEntry& entry : m_host.project().shortlist.entries()) {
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
    notInDataset->setText(lines.join(u'\n'));
    notInDataset->setVisible(!lines.isEmpty());
}

void CompareWindow::redraw()
{
    // An orientation text that names none keeps the last orientation read.
    const std::optional<int> read = orientationCode(m_inputs.orientationText);
    const int orientation = read.value_or(m_comparison ? m_comparison->orientation : 1);
    const ShortlistComparison comparison =
        compareOptions(m_host.dataset(), shortlisted(), orientation, criteriaFromInputs(m_inputs));
    m_comparison = comparison;
    summary->setText(summaryText(comparison, m_host.dataset()));
    if (!read)
        summary->setText(
            QStringLiteral("\"%1\" is not one of the eight orientations; pick one in the main window's "
                           "list. The figures below are at %2, the last one read.")
                .arg(typedExcerpt(m_inputs.orientationText), QString::fromUtf8(orientationName(orientation))));
    showNotInDataset();
    showTable(comparison);
    showOrientationCharts();
    drawRadar(*m_radarChart, m_host.dataset(), comparison.orientation, comparison.options, isDark());
}

void CompareWindow::setCell(int row, int column, const QString& text, const QString& spoken)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    }
    item->setText(text);
    item->setData(Qt::AccessibleTextRole, spoken.isEmpty() ? text : spoken);
    item->setData(ExportRole, QVariant());
    QFont font = item->font();
    font.setBold(false);
    item->setFont(font);
    item->setToolTip(QString());
}

void CompareWindow::showTable(const ShortlistComparison& comparison)
{
    const QSignalBlocker quiet(table);
    const FacadeDataset& dataset = m_host.dataset();
    QStringList rows = {QStringLiteral("Name"),    QStringLiteral("Glazing type"),
                        QStringLiteral("Shading"), QStringLiteral("Verdict"),
                        QStringLiteral("Note"),    QStringLiteral("Main window's criteria")};
    // The rows under a figure name it too, for a screen reader that reads
    // a row's heading alone.
    for (const ComparedCriterion& row : comparison.criteria) {
        const QString label = QString::fromUtf8(row.criterion.label);
        rows << label + QStringLiteral(" (") + QString::fromStdString(criterionUnit(row.criterion, dataset)) + u')';
        rows << QStringLiteral("   %1: difference to %2").arg(label, optionCaption(comparison.benchmark));
        if (!row.rules.empty()) {
            QStringList rules;
            for (const Bound& rule : row.rules)
                rules << ruleText(rule);
            rows << QStringLiteral("   %1: threshold %2").arg(label, rules.join(QStringLiteral(", ")));
        }
    }
    const int columns = int(comparison.options.size());
    table->setRowCount(int(rows.size()));
    table->setColumnCount(columns);
    table->setVerticalHeaderLabels(rows);
    for (int column = 0; column < columns; ++column) {
        const std::size_t place = std::size_t(column);
        const int option = comparison.options[place];
        auto* heading =
            new QTableWidgetItem(QIcon(lineSample(column, isDark(), devicePixelRatioF())), optionCaption(option));
        heading->setToolTip(QString::fromStdString(dataset.optionName(option)));
        table->setHorizontalHeaderItem(column, heading);
        setCell(NameRow, column, QString::fromStdString(dataset.optionName(option)));
        table->item(NameRow, column)->setToolTip(QString::fromStdString(dataset.optionName(option)));
        setCell(GlazingRow, column, glazingText(dataset, option));
        setCell(ShadingRow, column, shadingText(dataset, option));
        setCell(CriteriaRow, column, criteriaVerdict(comparison, place));
        int row = FixedRowCount;
        for (const ComparedCriterion& compared : comparison.criteria) {
            const QString figure = figureText(compared.criterion, compared.values[place]);
            if (compared.best[place]) {
                setCell(row, column, QStringLiteral("★ ") + figure, figure + QStringLiteral(", best of the shortlist"));
                QTableWidgetItem* item = table->item(row, column);
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setToolTip(QStringLiteral("Best of the shortlist"));
                item->setData(ExportRole, figure + QStringLiteral(" (best)"));
            } else {
                setCell(row, column, figure);
            }
            ++row;
            setCell(row++, column,
                    option == comparison.benchmark ? QStringLiteral("benchmark")
                                                   : differenceText(compared.criterion, compared.differences[place]));
            if (!compared.rules.empty()) {
                const std::optional<double> shortfall = compared.shortfalls[place];
                setCell(row++, column,
                        shortfall ? QStringLiteral("fails by ") + QString::fromStdString(numberToText(*shortfall))
                                  : QStringLiteral("passes"));
            }
        }
    }
    showDecisions();
    fitColumns();
}

// Each option's column as wide as its figures and name, within reason: a
// long name shows whole in its tooltip.
void CompareWindow::fitColumns()
{
    constexpr int WidestColumn = 180;
    table->resizeColumnsToContents();
    for (int column = 0; column < table->columnCount(); ++column)
        table->setColumnWidth(column, std::min(table->columnWidth(column), WidestColumn));
}

// The verdict and note of each option, from the project.
void CompareWindow::showDecisions()
{
    const QSignalBlocker quiet(table);
    const Shortlist& shortlist = m_host.project().shortlist;
    for (int column = 0; column < table->columnCount(); ++column) {
        const int option = m_comparison ? m_comparison->options[std::size_t(column)] : 0;
        const auto entry = std::ranges::find(shortlist.entries(), option, &ShortlistEntry::option);
        if (entry == shortlist.entries().end())
            continue;
        auto* verdict = qobject_cast<QComboBox*>(table->cellWidget(VerdictRow, column));
        if (!verdict) {
            verdict = new QComboBox;
            for (const auto& [value, caption] : VerdictCaptions)
                verdict->addItem(QString::fromUtf8(caption), int(value));
            table->setCellWidget(VerdictRow, column, verdict);
            connect(verdict, &QComboBox::activated, this, [this, verdict] {
                const int option = verdict->property("option").toInt();
                const auto chosen = Verdict(verdict->currentData().toInt());
                m_host.editProject(
                    QStringLiteral("Verdict on ") + optionCaption(option),
                    [option, chosen](Project& project) { project.shortlist.setVerdict(option, chosen); });
            });
        }
        verdict->setProperty("option", option);
        verdict->setObjectName(QStringLiteral("Compare_Verdict_%1").arg(option));
        verdict->setAccessibleName(QStringLiteral("Verdict on ") + optionCaption(option));
        verdict->setCurrentIndex(verdict->findData(int(entry->verdict)));
        // The cells under the verdicts and empty notes still say what they hold.
        setCell(VerdictRow, column, QString(), QStringLiteral("Verdict: ") + verdict->currentText());
        const QString note = QString::fromStdString(entry->note);
        setCell(NoteRow, column, note, note.isEmpty() ? QStringLiteral("No note") : note);
        QTableWidgetItem* noteItem = table->item(NoteRow, column);
        noteItem->setFlags(noteItem->flags() | Qt::ItemIsEditable);
        noteItem->setToolTip(QStringLiteral("Type a note on %1; Enter keeps it").arg(optionCaption(option)));
    }
}

void CompareWindow::noteEdited(QTableWidgetItem* item)
{
    if (item->row() != NoteRow || !m_comparison)
        return;
    const int option = m_comparison->options[std::size_t(item->column())];
    const std::string note = item->text().toStdString();
    m_host.editProject(QStringLiteral("Note on ") + optionCaption(option),
                       [option, note](Project& project) { project.shortlist.setNote(option, note); });
}

void CompareWindow::showOrientationCharts()
{
    const std::vector<Criterion> criteria = orientationCriteria(m_host.dataset());
    const QList<QChartView*> views = orientations->findChildren<QChartView*>();
    if (views.size() != qsizetype(criteria.size())) {
        qDeleteAll(views);
        const int columns = criteria.size() > 4 ? 3 : 2;
        for (std::size_t place = 0; place < criteria.size(); ++place) {
            auto* view = new QChartView(new QChart);
            view->setRenderHint(QPainter::Antialiasing);
            view->setFocusPolicy(Qt::NoFocus);
            view->setMinimumSize(240, 180);
            m_chartGrid->addWidget(view, int(place) / columns, int(place) % columns);
        }
    }
    const QList<QChartView*> shown = orientations->findChildren<QChartView*>();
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
    auto* layout = static_cast<QHBoxLayout*>(orientationKey->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (std::size_t place = 0; place < m_comparison->options.size(); ++place) {
        auto* sample = new QLabel;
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
    if (m_comparison && column >= 0 && column < int(m_comparison->options.size()))
        picker->setCurrentIndex(picker->findData(m_comparison->options[std::size_t(column)]));
}

int CompareWindow::pickedOption() const { return picker->currentData().toInt(); }

void CompareWindow::addPicked() { addToShortlist(m_host, pickedOption(), this); }

void CompareWindow::removePicked()
{
    const int option = pickedOption();
    if (!m_host.project().shortlist.contains(option)) {
        showErrorMessage(this, QStringLiteral("%1 is not on the shortlist.").arg(optionCaption(option)));
        return;
    }
    m_host.editProject(QStringLiteral("Remove ") + optionCaption(option),
                       [option](Project& project) { project.shortlist.remove(option); });
}

bool CompareWindow::isDark() const { return palette().color(QPalette::Window).lightness() < 128; }

void CompareWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_comparison)
        redraw();
}

}  // namespace vitrana
