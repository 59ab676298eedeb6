/*
 * Builds the dialog that shows what an import found and asks whether to go on. Small helpers turn
 * the ImportedDataset into a summary, a criteria table and a text of source lines, which the
 * constructor stacks above the target path and the buttons. The widgets hold their own copies of
 * the text, so the dataset need not outlive the constructor. Nothing is written here: the answer
 * is the dialog's accepted or rejected result.
 */
#include "app/ImportStudyDialog.h"

#include "core/dataset/Options.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vitrana {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString summaryText(const import::ImportedDataset& dataset, const QString& studyPath)
{
    // The orientations come from OrientationNames, not from `dataset`. The length is passed along
    // because a string view need not end in a null character.
    QStringList orientations;
    for (std::string_view name : OrientationNames)
        orientations << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return QStringLiteral("%1 found %2 %3 at the orientations %4.")
        .arg(QFileInfo(studyPath).fileName())
        .arg(dataset.optionCount)
        .arg(dataset.optionCount == 1 ? QStringLiteral("option") : QStringLiteral("options"))
        .arg(orientations.join(QStringLiteral(", ")));
}

QTableWidget* criteriaTable(const import::ImportedDataset& dataset, QWidget* parent)
{
    // One row is made for each criterion, so the loop below can use the same number for the table
    // row and the vector index. The table takes ownership of the items set in it.
    auto* table = new QTableWidget(static_cast<int>(dataset.criteria.size()), 3, parent);
    table->setObjectName(QStringLiteral("importCriteria"));
    table->setAccessibleName(QStringLiteral("Criteria found"));
    table->setHorizontalHeaderLabels({QStringLiteral("Criterion"), QStringLiteral("Unit"), QStringLiteral("Rule")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < table->rowCount(); ++row) {
        const import::ImportedCriterion& c = dataset.criteria[static_cast<std::size_t>(row)];
        table->setItem(row, 0, new QTableWidgetItem(text(c.column)));
        table->setItem(row, 1, new QTableWidgetItem(text(c.unit)));
        auto* rule = new QTableWidgetItem(text(c.rule));
        // The tooltip holds the whole rule, which the column may cut short.
        rule->setToolTip(text(c.rule));
        table->setItem(row, 2, rule);
    }
    table->resizeColumnsToContents();
    // The cap comes after resizeColumnsToContents(), which would otherwise set the width again. A
    // measured 900 becomes 520, while 300 stays 300; as the last section, the column still
    // stretches when the table has room.
    table->setColumnWidth(2, std::min(table->columnWidth(2), 520));
    return table;
}

QPlainTextEdit* sourceText(const import::ImportedDataset& dataset, QWidget* parent)
{
    QStringList lines;
    for (const std::string& line : dataset.sourceLines)
        lines << text(line);
    auto* sources = new QPlainTextEdit(lines.join(u'\n'), parent);
    sources->setObjectName(QStringLiteral("importSources"));
    sources->setAccessibleName(QStringLiteral("Source lines of the dataset"));
    sources->setReadOnly(true);
    // Long lines wrap at the widget's width instead of running out of view.
    sources->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return sources;
}

QLabel* namedLabel(const QString& name, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Selectable text lets the user copy a path or file name out of the label.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

ImportStudyDialog::ImportStudyDialog(const import::ImportedDataset& dataset, const QString& studyPath,
                                     const QString& targetPath, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportStudyDialog"));
    setWindowTitle(QStringLiteral("Import Study"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(namedLabel(QStringLiteral("importSummary"), summaryText(dataset, studyPath), this));
    auto* criteriaCaption = namedLabel(QStringLiteral("importCriteriaCaption"), QStringLiteral("Criteria:"), this);
    QTableWidget* criteria = criteriaTable(dataset, this);
    // The caption needs the table as its buddy, so the table is made before either is laid out;
    // the order on screen is that of the addWidget calls.
    criteriaCaption->setBuddy(criteria);
    layout->addWidget(criteriaCaption);
    layout->addWidget(criteria);
    auto* sourcesCaption = namedLabel(QStringLiteral("importSourcesCaption"), QStringLiteral("Sources:"), this);
    QPlainTextEdit* sources = sourceText(dataset, this);
    sourcesCaption->setBuddy(sources);
    layout->addWidget(sourcesCaption);
    layout->addWidget(sources);
    layout->addWidget(namedLabel(QStringLiteral("importTarget"),
                                 QStringLiteral("The dataset will be written to %1 and opened.").arg(targetPath),
                                 this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the text changes: the button keeps its Ok role, so pressing Import still emits
    // accepted().
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Import"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("importOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("importCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Escape and closing the window also reject, so they count as Cancel.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 560);
}

}  // namespace vitrana
