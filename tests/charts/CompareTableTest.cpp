// The Compare window's table as a model, without the window: what each
// cell shows, says and exports, and which edits of a verdict or note it
// takes (and asks of the project) and which it refuses.
#include "analysis/compare/CompareTable.h"
#include "analysis/compare/CompareExport.h"
#include "core/selection/FilterInputs.h"

#include <QFont>
#include <QSignalSpy>
#include <QTest>

using namespace vitrana;
using namespace vitrana::compare;
using namespace Qt::StringLiterals;

namespace {

// Handed to compareOptions beside inputs whose orientation text is "South West"; the two must go
// on naming the same orientation.
constexpr int SouthWest = 6;

// Matches the whole heading, leading spaces included, which matters for indented ones such as the
// threshold row's. Returns -1 when no row has it.
int rowNamed(const CompareTableModel& table, const QString& heading)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.headerData(row, Qt::Vertical).toString() == heading)
            return row;
    }
    return -1;
}

}  // namespace

class CompareTableTest : public QObject {
    Q_OBJECT

    const FacadeDataset m_dataset = FacadeDataset::loaded();
    // Kept outside fill() so that a test can change the shortlist afterwards and hand it to the
    // table again.
    Shortlist m_shortlist;

    // Options 28 and 5 (the benchmark) at South West, peak cooling at most
    // 100; option 28 is kept with a note, option 5 is not on the shortlist.
    void fill(CompareTableModel& table)
    {
        FilterInputs inputs;
        inputs.orientationText = "South West";
        inputs.threshold(CriterionId::PeakCooling) = {true, "100"};
        // Qt Test runs all the tests and their data rows on one object, so the entries left by the
        // last run are dropped first.
        m_shortlist = Shortlist();
        m_shortlist.add({28, Verdict::Keep, "deep reveals"});
        // The order {28, 5} sets the columns: option 28 is column 0 and option 5 is column 1 in
        // all the tests below.
        table.show(m_dataset, compareOptions(m_dataset, {28, 5}, SouthWest, criteriaFromInputs(inputs)), m_shortlist,
                   {});
    }

private slots:
    // Option 28's peak cooling at South West is 105.1 and option 5's
    // 181.7: 28 is the best of the two, 76.6 below the benchmark, and fails
    // the threshold by 5.1.
    void eachCellShowsSaysAndExportsItsFigure()
    {
        CompareTableModel table;
        fill(table);
        QCOMPARE(table.columnCount(), 2);
        QCOMPARE(table.headerData(0, Qt::Horizontal).toString(), u"Option 28"_s);
        QCOMPARE(table.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QString::fromStdString(m_dataset.optionName(28)));
        const int cooling = rowNamed(table, u"Peak cooling (W/m² floor area)"_s);
        // Also rules out the -1 of a missing row. A criterion's rows follow one another: the
        // figure at cooling, the difference from the benchmark at cooling + 1 and the threshold at
        // cooling + 2.
        QVERIFY(cooling > CompareTableModel::CriteriaRow);
        const QModelIndex best = table.index(cooling, 0);
        // The best figure is marked differently for each reader: a star on screen, words for a
        // screen reader and "(best)" in an export. A change to the mark has to be made in all
        // three.
        QCOMPARE(best.data().toString(), u"★ 105.1"_s);
        QCOMPARE(best.data(Qt::AccessibleTextRole).toString(), u"105.1, best of the shortlist"_s);
        QCOMPARE(best.data(ExportRole).toString(), u"105.1 (best)"_s);
        QVERIFY(best.data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(table.index(cooling, 1).data().toString(), u"181.7"_s);
        // A cell that is not the best gives no font at all, which leaves the view to use its own.
        QVERIFY(!table.index(cooling, 1).data(Qt::FontRole).isValid());
        // The option's figure less the benchmark's: 105.1 - 181.7 = -76.6. The benchmark's own
        // column says so in a word instead of showing a zero.
        QCOMPARE(table.index(cooling + 1, 0).data().toString(), u"-76.6"_s);
        QCOMPARE(table.index(cooling + 1, 1).data().toString(), u"benchmark"_s);
        QCOMPARE(table.headerData(cooling + 2, Qt::Vertical).toString(), u"   Peak cooling: threshold at most 100"_s);
        // The excess over the limit: 105.1 - 100 = 5.1.
        QCOMPARE(table.index(cooling + 2, 0).data().toString(), u"fails by 5.1"_s);
        // The summary row names the criterion that failed, in lower case and without its unit.
        QCOMPARE(table.index(CompareTableModel::CriteriaRow, 0).data().toString(), u"fails: peak cooling"_s);

        const QModelIndex verdict = table.index(CompareTableModel::VerdictRow, 0);
        // The verdict cell has no display text even though option 28 has a verdict; only the
        // accessible, export and edit roles give it.
        QCOMPARE(verdict.data().toString(), QString());
        QCOMPARE(verdict.data(Qt::AccessibleTextRole).toString(), u"Verdict: Keep"_s);
        QCOMPARE(verdict.data(ExportRole).toString(), u"Keep"_s);
        QCOMPARE(table.index(CompareTableModel::NoteRow, 0).data().toString(), u"deep reveals"_s);
        // Not on the shortlist: no verdict, no note, nothing to edit.
        QVERIFY(!table.index(CompareTableModel::VerdictRow, 1).data(ExportRole).isValid());
        QVERIFY(!(table.flags(table.index(CompareTableModel::NoteRow, 1)) & Qt::ItemIsEditable));
        QVERIFY(!(table.flags(table.index(CompareTableModel::NameRow, 0)) & Qt::ItemIsEditable));
    }

    // "taken" is what setData returns and "asked" is what the signal carries. They part in one
    // case: choosing the verdict already held is accepted but asks nothing of the project.
    void aVerdictIsOneOfTheThree_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("asked");  // the verdict asked of the project, or -1
        const int verdict = CompareTableModel::VerdictRow;
        QTest::newRow("reject") << 0 << verdict << QVariant(int(Verdict::Reject)) << true << int(Verdict::Reject);
        QTest::newRow("maybe") << 0 << verdict << QVariant(int(Verdict::Maybe)) << true << int(Verdict::Maybe);
        QTest::newRow("the one it has") << 0 << verdict << QVariant(int(Verdict::Keep)) << true << -1;
        QTest::newRow("no such verdict") << 0 << verdict << QVariant(7) << false << -1;
        QTest::newRow("below the three") << 0 << verdict << QVariant(-1) << false << -1;
        // Only the number of a verdict is accepted; its caption is refused, although it is the
        // text that an export shows.
        QTest::newRow("a caption, not a verdict") << 0 << verdict << QVariant(u"Keep"_s) << false << -1;
        QTest::newRow("an option off the shortlist") << 1 << verdict << QVariant(int(Verdict::Reject)) << false << -1;
        // CriteriaRow + 1 lies outside the verdict row, so even a valid verdict number is refused
        // there.
        QTest::newRow("a figure") << 0 << int(CompareTableModel::CriteriaRow + 1) << QVariant(int(Verdict::Reject))
                                  << false << -1;
    }

    void aVerdictIsOneOfTheThree()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QVariant, value);
        CompareTableModel table;
        fill(table);
        // Both spies must be in place before setData, since a spy records only the signals sent
        // after it was made.
        QSignalSpy verdicts(&table, &CompareTableModel::verdictChosen);
        QSignalSpy notes(&table, &CompareTableModel::noteEdited);
        // QTEST compares the result with the "taken" column of the current data row.
        QTEST(table.setData(table.index(row, column), value), "taken");
        QFETCH(int, asked);
        QCOMPARE(verdicts.size(), asked < 0 ? 0 : 1);
        if (asked >= 0) {
            // The signal names the option, 28, and not the column, 0.
            QCOMPARE(verdicts.first().at(0).toInt(), 28);
            QCOMPARE(int(verdicts.first().at(1).value<Verdict>()), asked);
        }
        // A verdict, whether taken or refused, never passes for an edited note.
        QCOMPARE(notes.size(), 0);
        // The table shows what the project holds, not what was asked.
        QCOMPARE(table.index(CompareTableModel::VerdictRow, 0).data(Qt::EditRole).toInt(), int(Verdict::Keep));
    }

    void aNoteIsAnyTextThatDiffers_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("taken");
        // "(none)" stands for no signal, because an empty string is a real request: it is what
        // clearing the note asks for.
        QTest::addColumn<QString>("asked");  // the note asked of the project, or none
        QTest::newRow("another") << QVariant(u"client prefers it"_s) << true << u"client prefers it"_s;
        QTest::newRow("emptied") << QVariant(QString()) << true << QString();
        // Symbols and a line break have to arrive unchanged, neither trimmed nor joined into one
        // line.
        QTest::newRow("lines and symbols") << QVariant(u"U ≤ 1.2\nquote due"_s) << true << u"U ≤ 1.2\nquote due"_s;
        QTest::newRow("the one it has") << QVariant(u"deep reveals"_s) << true << u"(none)"_s;
        // A QVariant holding 3 could be converted to the text "3", so the model has to look at the
        // type and not at whether a conversion works.
        QTest::newRow("no text") << QVariant(3) << false << u"(none)"_s;
    }

    void aNoteIsAnyTextThatDiffers()
    {
        QFETCH(QVariant, value);
        CompareTableModel table;
        fill(table);
        QSignalSpy notes(&table, &CompareTableModel::noteEdited);
        QTEST(table.setData(table.index(CompareTableModel::NoteRow, 0), value), "taken");
        QFETCH(QString, asked);
        if (asked == u"(none)"_s) {
            QCOMPARE(notes.size(), 0);
        } else {
            QCOMPARE(notes.size(), 1);
            QCOMPARE(notes.first().at(0).toInt(), 28);
            QCOMPARE(notes.first().at(1).toString(), asked);
        }
        // Only the edit role, which setData uses by default, can change a note. Under the display
        // role each of the values above is refused, the good ones included.
        QVERIFY(!table.setData(table.index(CompareTableModel::NoteRow, 0), value, Qt::DisplayRole));
    }

    // The project's verdicts and notes are shown as they change, the
    // figures untouched.
    void decisionsFollowTheShortlist()
    {
        CompareTableModel table;
        fill(table);
        QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
        // These changes touch only the test's own shortlist; the table learns of them through
        // showDecisions.
        m_shortlist.setVerdict(28, Verdict::Reject);
        m_shortlist.setNote(28, "glare");
        m_shortlist.add(5);
        table.showDecisions(m_shortlist);
        // A reset would make the views drop their selection and any open editor, so a change of
        // verdict or note must be told by dataChanged alone. How many such signals are sent is
        // left open.
        QCOMPARE(reset.size(), 0);
        QVERIFY(changed.size() >= 1);
        QCOMPARE(table.index(CompareTableModel::VerdictRow, 0).data(Qt::AccessibleTextRole).toString(),
                 u"Verdict: Reject"_s);
        QCOMPARE(table.index(CompareTableModel::NoteRow, 0).data().toString(), u"glare"_s);
        // Option 5 was added without a verdict and so starts as Maybe. Its column was already
        // shown, and its cells gain a verdict and an editable note without the comparison being
        // made again.
        QCOMPARE(table.index(CompareTableModel::VerdictRow, 1).data(ExportRole).toString(), u"Maybe"_s);
        QVERIFY(table.flags(table.index(CompareTableModel::NoteRow, 1)) & Qt::ItemIsEditable);
        // An empty note is still put into words for a screen reader, which would otherwise have
        // nothing to say.
        QCOMPARE(table.index(CompareTableModel::NoteRow, 1).data(Qt::AccessibleTextRole).toString(), u"No note"_s);
    }
};

// Creates the application object before the test object, so the dataset member is loaded with the
// application already there.
QTEST_MAIN(CompareTableTest)
#include "CompareTableTest.moc"
