// A building decided as a user decides it: two elevations given briefs of
// their own in the Building window, the building's systems ranked in the
// Ranking window, one decided on with a note, the project saved and opened
// again, and the decision read back from the decision record's PDF.
#include "GuiTestSupport.h"
#include "ProgramFixture.h"
#include "app/Application.h"
#include "gui/Prompts.h"
#include "gui/main/DocumentLauncher.h"
#include "gui/main/MainWindow.h"
#include "model/ProjectModel.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QUrl>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// Ends the whole program when the widget is missing, naming it, so callers can use the result
// without a null check. QVERIFY would not do here, as it returns without a value.
template <typename Widget> Widget* find(QWidget* parent, const QString& name)
{
    auto* widget = parent->findChild<Widget*>(name);
    if (!widget)
        qFatal("no %s", qPrintable(name));
    return widget;
}

// Clicks near the left edge, where the tick itself is. A check box reacts only on its tick and
// label, so the centre of one stretched wider than its text could miss.
void clickTick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

// "Option 5 on every elevation" or "Option 3 on Front, Option 5 on Garden",
// as the record names a decision.
QString decisionText(const std::vector<int>& options, const QStringList& elevations)
{
    // Looks for two neighbours that differ; finding none means all are equal. {5, 5} gives "Option
    // 5 on every elevation", while {3, 5} goes on to the list below. The options must not be
    // empty, as front() is read.
    if (std::adjacent_find(options.begin(), options.end(), std::not_equal_to<>()) == options.end())
        return u"Option %1 on every elevation"_s.arg(options.front());
    QStringList parts;
    // Pairs by position, so the elevations have to be given in the building's order, with at least
    // one name for each option.
    for (std::size_t e = 0; e < options.size(); ++e)
        parts << u"Option %1 on %2"_s.arg(options[e]).arg(elevations[int(e)]);
    return parts.join(u", "_s);
}

// Runs the pdftotext program, whose "-" argument sends the text to standard output. If it can't be
// started or takes over a minute the result is empty, and the caller's search for the decision
// then fails.
QString pdfText(const QString& path)
{
    QProcess text;
    text.start(u"pdftotext"_s, {path, u"-"_s});
    if (!text.waitForFinished(60000))
        return {};
    // Lines broken where the page breaks them join again.
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

}  // namespace

// The main window, the temporary folder and the restart come from ProgramFixture. QObject has to
// stay the first base, as moc requires it.
class DecisionFlowTest : public QObject, private ProgramFixture {
    Q_OBJECT

private:
    // Selects the elevation's row and changes its brief in the dialog.
    void editBrief(QWidget* building, int row, const std::function<void(QDialog*)>& change)
    {
        auto* table = find<QTableView>(building, u"Building_Elevations"_s);
        table->setCurrentIndex(table->model()->index(row, 0));
        QTest::mouseClick(find<QPushButton>(building, u"Building_EditBrief"_s), Qt::LeftButton);
        QDialog* dialog = nullptr;
        // The click returns with the dialog still to come, so it is looked up again on each try
        // until it is there and visible.
        QTRY_VERIFY((dialog = building->findChild<QDialog*>(u"Building_BriefDialog"_s)) && dialog->isVisible());
        // Toggled before the change is made, since this is what parts the elevation's brief from
        // the project's; the test checks afterwards that both elevations hold one of their own.
        clickTick(find<QCheckBox>(dialog, u"Building_BriefSame"_s));
        change(dialog);
        QTest::mouseClick(find<QDialogButtonBox>(dialog, u"Building_BriefButtons"_s)->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        // Waits until the dialog is gone from the building window, so that the next call can't
        // find this one by the same name.
        QTRY_VERIFY(!building->findChild<QDialog*>(u"Building_BriefDialog"_s));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_folder.isValid());
    }
    void init() { startWithoutRecentProjects(); }
    void cleanup() { discardAndClose(); }

    void twoBriefsRankedDecidedSavedAndRecorded()
    {
        // The question: peak cooling at most 100, no shading devices.
        pickFromList(form->Combo_Orientation, u"South West"_s);
        // These ticks become the starting point of both briefs. That is why a click on peak
        // cooling later turns it off for Front, while a click on cost turns it on for Garden.
        QTest::mouseClick(form->ChkBox_PeakCooling, Qt::LeftButton);
        typeInto(form->TxtBox_PeakCoolingLoad, u"100"_s);
        QTest::mouseClick(form->ChkBox_Shading, Qt::LeftButton);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        form->editProject([](Project& p) {
            p.building = BuildingInputs{{{"Front", 1, 100, 200}, {"Garden", 5, 50, 100}}, CriterionId::Cost, {}};
            p.weights = {{CriterionId::Cost, 1.0}, {CriterionId::AnnualTotal, 1.0}};
        });

        // Front: no peak cooling limit; Garden: a cost of at most 700 too.
        triggerMenuItem(form, u"Building"_s);
        QWidget* building = visibleWindow(u"Building"_s);
        QVERIFY(building);
        editBrief(building, 0,
                  [](QDialog* dialog) { clickTick(find<QCheckBox>(dialog, u"Building_BriefTick_peak_cooling"_s)); });
        editBrief(building, 1, [](QDialog* dialog) {
            clickTick(find<QCheckBox>(dialog, u"Building_BriefTick_cost"_s));
            typeInto(find<QLineEdit>(dialog, u"Building_BriefThreshold_cost"_s), u"700"_s);
        });
        // A copy, kept to compare with the elevations read from the saved file after the restart.
        const BuildingInputs briefed = *form->project().building;
        QVERIFY(briefed.elevations[0].brief && briefed.elevations[1].brief);
        QVERIFY(!briefed.elevations[0].brief->thresholds[thresholdPosition(CriterionId::PeakCooling)].ticked);
        QCOMPARE(briefed.elevations[1].brief->thresholds[thresholdPosition(CriterionId::Cost)].text, "700");

        // The building's systems ranked, the first decided on.
        triggerMenuItem(form, u"Ranking"_s);
        QWidget* ranking = visibleWindow(u"Ranking"_s);
        QVERIFY(ranking);
        find<QCheckBox>(ranking, u"Ranking_Building"_s)->click();
        auto* table = find<QTableView>(ranking, u"Ranking_Table"_s);
        // With a single row, taking the first would say nothing about the ranking.
        QVERIFY(table->model()->rowCount() > 1);
        table->selectRow(0);
        // Read before deciding, because the decision adds " (the decision)" to this very cell. The
        // later check also shows that the chosen system is still in the first row.
        const QString chosen = table->model()->index(0, 2).data().toString();
        typeInto(find<QLineEdit>(ranking, u"Ranking_DecisionNote"_s), u"Cheapest to run and build"_s);
        QTest::mouseClick(find<QPushButton>(ranking, u"Ranking_Decide"_s), Qt::LeftButton);
        QVERIFY(form->project().decision);
        // Copied by value, as the project it belongs to is replaced by the restart.
        const BuildingDecision decided = *form->project().decision;
        QCOMPARE(decided.note, std::string("Cheapest to run and build"));
        // One option for each of the two elevations, in their order, which decisionText() relies
        // on.
        QCOMPARE(decided.options.size(), 2u);
        QCOMPARE(table->model()->index(0, 2).data().toString(), chosen + u" (the decision)"_s);

        // Saved, and opened again in a program started afresh.
        const QString path = pathOf(u"decided.vitrana"_s);
        SaveFileDialog::setNextAnswer([path](const QString&, const QString&, const QString&) { return path; });
        triggerMenuItem(form, u"SaveProjectAs"_s);
        QVERIFY(!form->isWindowModified());
        restart();
        OpenFileDialog::setNextAnswer([path](const QString&, const QString&, const QString&) { return path; });
        triggerMenuItem(form, u"OpenProject"_s);
        QTRY_VERIFY(form->project().decision.has_value());
        QCOMPARE(*form->project().decision, decided);
        QCOMPARE(form->project().building->elevations, briefed.elevations);

        // The record opens with the decision.
        const QString record = pathOf(u"decided.pdf"_s);
        SaveFileDialog::setNextAnswer([record](const QString&, const QString&, const QString&) { return record; });
        // Picks the last choice offered, whatever their number. This answer and those for the save
        // dialog and the opener must all be set before the export is triggered; the opener's true
        // reports the PDF as opened without starting a viewer.
        ChoiceBox::setNextAnswer([](const QString&, const QStringList& choices) { return int(choices.size()) - 1; });
        DesktopOpener::setNextAnswer([](const QUrl&) { return true; });
        triggerMenuItem(form, u"ExportDecisionRecord"_s);
        QTRY_VERIFY(QFileInfo::exists(record));
        const QString text = pdfText(record);
        const QString expected =
            u"The project decided on "_s + decisionText(decided.options, {u"Front"_s, u"Garden"_s});
        // On failure the message quotes the sentence looked for and the first 2000 characters of
        // the record, enough to see what it opens with.
        QVERIFY2(text.contains(expected), qPrintable(expected + u"\nnot in\n"_s + text.left(2000)));
        QVERIFY(text.contains(u"Cheapest to run and build"_s));
        // Both texts are known to be present by now, so neither indexOf() gives -1 and the
        // comparison is truly one of order: decision first, then its note.
        QVERIFY(text.indexOf(expected) < text.indexOf(u"Cheapest to run and build"_s));
    }
};

QTEST_MAIN(DecisionFlowTest)
#include "DecisionFlowTest.moc"
