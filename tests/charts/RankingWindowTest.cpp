// The ranking window over a stand-in for the main window, driven by the
// names of its controls; orders are checked against scores read straight
// from the figures.
#include "analysis/ranking/RankingWindow.h"
#include "FakeHost.h"
#include "GuiTestSupport.h"
#include "OpenFollowing.h"
#include "RankingFixtures.h"
#include "analysis/module/FollowingWindow.h"
#include "analysis/ranking/RankingTable.h"
#include "core/project/ProjectFile.h"
#include "gui/Prompts.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// South West, peak cooling at most 100, no shading devices: six pass.
void typicalInputs(FilterInputs& in)
{
    in.orientationText = "South West";
    in.threshold(CriterionId::PeakCooling).ticked = true;
    in.threshold(CriterionId::PeakCooling).text = "100";
    in.shadingTicked = true;
}

// Handed to plainScore as the orientation. It must agree with the text set in typicalInputs, or
// the expected orders would come from other figures than the window's.
constexpr int SouthWest = 6;

// Takes the entries from column 1 in row order, which makes the list directly comparable with
// plainOrder's.
QStringList shownOptions(QTableView* table)
{
    QStringList options;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        options << table->model()->index(row, 1).data().toString();
    return options;
}

// The options best first by plain scores, ties by number.
QStringList plainOrder(const FacadeDataset& d, const CriterionWeights& weights, std::vector<int> options)
{
    // Higher scores go first. Equal scores keep their incoming order, so ties fall by number only
    // when the caller passes the options in ascending order.
    std::stable_sort(options.begin(), options.end(), [&](int a, int b) {
        return plainScore(d, SouthWest, weights, a) > plainScore(d, SouthWest, weights, b);
    });
    QStringList entries;
    for (int option : options)
        entries << u"Option "_s + QString::number(option);
    return entries;
}

// Presses an export button and answers the save dialog with the path.
void exportTo(QWidget* window, const QString& button, const QString& path)
{
    // The answer has to be in place before the click, since the button asks for the path while the
    // click is handled. It holds the path by reference, so it is cleared before this function
    // returns, which also keeps it from answering a later dialog.
    SaveFileDialog::setNextAnswer([&](const QString&, const QString&, const QString&) { return path; });
    QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
    SaveFileDialog::setNextAnswer(nullptr);
}

// How many bands of rows hold a pixel of the colour, top to bottom.
int stripesOf(const QImage& image, const QColor& colour)
{
    // Counts the starts of bands: a row adds one when it holds the colour and the row above did
    // not. Rows reading no, yes, yes, no, yes make 2.
    int stripes = 0;
    bool inStripe = false;
    for (int y = 0; y < image.height(); ++y) {
        bool holds = false;
        // The match is exact, alpha included, so blended edge pixels do not count. Images are
        // passed in as RGB32, whose opaque pixels compare equal to the colour's rgb().
        for (int x = 0; x < image.width() && !holds; ++x)
            holds = image.pixel(x, y) == colour.rgb();
        stripes += holds && !inStripe ? 1 : 0;
        inStripe = holds;
    }
    return stripes;
}

QByteArray contentsOf(const QString& path)
{
    // A file that cannot be opened gives an empty array, the same as an empty file, so the checks
    // on the contents fail in either case.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each test starts from a new host whose filter has run and whose project weighs cost alone. It
// opens the window, drives it by mouse, keyboard or project edits, and compares the table with
// plainOrder, which ranks the same options without the window. Where a control changes the
// project, the project, the undo steps and the controls are checked against one another.
class RankingWindowTest : public QObject {
    Q_OBJECT

private:
    // Belongs to one test at a time: init makes it, cleanup deletes it.
    FakeHost* host = nullptr;

    RankingWindow* open() { return openFollowing<RankingWindow>(*host, u"Ranking"_s); }

    QTableView* table(QWidget* w) { return w->findChild<QTableView*>(u"Ranking_Table"_s); }
    // Asked of the host anew on each call, so the expected list follows its latest filter run.
    std::vector<int> passing() { return host->passFlags().passingOptions(); }
    void selectRowOf(RankingWindow* w, int option)
    {
        // Selects by option number, since an option's row depends on the weights. Reading the
        // selection back confirms that the window took it before a button acts on it.
        w->selectOption(option);
        QCOMPARE(w->selectedOption(), option);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Clears what an earlier test's window may have stored, so that each one opens with the
        // defaults.
        QSettings().clear();
        host = new FakeHost;
        typicalInputs(host->inputs);
        // Has to follow the inputs: passing() and the window's table both rest on this run.
        host->runFilter();
        host->editProject([](Project& p) { p.weights = {{CriterionId::Cost, 1.0}}; });
    }
    void cleanup()
    {
        // The windows go first because they follow the host, which must outlive them.
        closeAllWindows();
        delete host;
    }

    void ranksThePassingOptionsByTheProjectsWeights()
    {
        RankingWindow* window = open();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Ranking"_s);
        QCOMPARE(shownOptions(table(window)), plainOrder(host->dataset(), {{CriterionId::Cost, 1.0}}, passing()));
        // The slider counts in tenths of a weight, so 1.0 stands at 10 while the box beside it
        // shows 1.0.
        QCOMPARE(window->findChild<QSlider*>(u"Ranking_Weight_cost"_s)->value(), 10);
        QCOMPARE(window->findChild<QDoubleSpinBox*>(u"Ranking_WeightBox_cost"_s)->value(), 1.0);
        QCOMPARE(window->findChild<QSlider*>(u"Ranking_Weight_annual-total"_s)->value(), 0);
        QVERIFY(window->findChild<QSlider*>(u"Ranking_Weight_cost"_s)->toolTip().contains(u"stays first"_s));
        // A criterion weighed 0 has no part in the order and gets no tooltip.
        QCOMPARE(window->findChild<QSlider*>(u"Ranking_Weight_annual-total"_s)->toolTip(), QString());
        // Showing the window a second time must reuse the open one.
        showFollowing<RankingWindow>(*host);
        QCOMPARE(visibleWindowCount(u"Ranking"_s), 1);
    }

    void aSliderMovedByKeyboardReranksAndKeepsTheWeights()
    {
        RankingWindow* window = open();
        auto* slider = window->findChild<QSlider*>(u"Ranking_Weight_annual-total"_s);
        slider->setFocus();
        // End takes the slider to its maximum and Page Down brings it one page step back, which
        // makes 9.0.
        QTest::keyClick(slider, Qt::Key_End);
        QTest::keyClick(slider, Qt::Key_PageDown);
        const CriterionWeights expected = {{CriterionId::AnnualTotal, 9.0}, {CriterionId::Cost, 1.0}};
        QCOMPARE(window->findChild<QDoubleSpinBox*>(u"Ranking_WeightBox_annual-total"_s)->value(), 9.0);
        QCOMPARE(shownOptions(table(window)), plainOrder(host->dataset(), expected, passing()));
        // The keyboard move must reach the project as well, with the cost weight untouched.
        QVERIFY(host->project().weights == expected);
        QVERIFY(slider->toolTip().contains(u"stays first"_s));
        // All options, by the same weights.
        window->findChild<QCheckBox*>(u"Ranking_AllOptions"_s)->click();
        // The check box widens the list from the passing options to the dataset's whole range; the
        // weights stay as set.
        std::vector<int> all(host->dataset().optionNumbers().begin(), host->dataset().optionNumbers().end());
        QCOMPARE(shownOptions(table(window)), plainOrder(host->dataset(), expected, all));
    }

    // One move, one ranking: the window's own edit comes back from the
    // project model without a second. Moves of one slider are one step.
    void oneWeightMovedRanksOnceAndADragIsOneStep()
    {
        RankingWindow* window = open();
        // A model reset stands for one ranking. The spy is attached after the window has opened,
        // so the first ranking is not counted.
        QSignalSpy ranked(table(window)->model(), &QAbstractItemModel::modelReset);
        auto* slider = window->findChild<QSlider*>(u"Ranking_Weight_annual-total"_s);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_PageUp);
        QCOMPARE(ranked.count(), 1);
        QTest::keyClick(slider, Qt::Key_PageUp);
        QTest::keyClick(slider, Qt::Key_PageUp);
        // Three moves, three resets: a window that also ranked on the project's echo of its own
        // edit would show six.
        QCOMPARE(ranked.count(), 3);
        const int dragged = slider->value();
        QVERIFY(dragged > 0);

        QUndoStack& steps = host->projectModel().undoStack();
        QCOMPARE(steps.undoText(), u"Weight of annual total"_s);
        // One undo takes all three moves back to 0 and costs one ranking, the fourth. Redo brings
        // the last position back in one ranking more.
        steps.undo();
        QCOMPARE(ranked.count(), 4);
        QCOMPARE(slider->value(), 0);
        QVERIFY(host->project().weights == CriterionWeights({{CriterionId::Cost, 1.0}}));
        QCOMPARE(shownOptions(table(window)), plainOrder(host->dataset(), {{CriterionId::Cost, 1.0}}, passing()));
        steps.redo();
        QCOMPARE(ranked.count(), 5);
        QCOMPARE(slider->value(), dragged);
    }

    // Each weighted criterion says in words beside its slider how far its
    // weight may move: by cost alone the first stays first at any weight.
    // A criterion weighed 0 says nothing.
    void eachWeightSaysItsStretchBesideItsSlider()
    {
        RankingWindow* window = open();
        const QString first = shownOptions(table(window)).first();
        auto* cost = window->findChild<QLabel*>(u"Ranking_Stretch_cost"_s);
        QVERIFY(cost);
        QVERIFY(cost->isVisible());
        QCOMPARE(cost->text(), first + u" first from 0 to any height"_s);
        // The label exists for a criterion weighed 0 too, so it is looked up and found hidden.
        QVERIFY(!window->findChild<QLabel*>(u"Ranking_Stretch_annual-total"_s)->isVisible());
        // Beside its own slider, on the same row.
        const QWidget* slider = window->findChild<QSlider*>(u"Ranking_Weight_cost"_s);
        // Centres less than a slider's height apart count as the same row. geometry() is relative
        // to the parent, so the comparison depends on the label and the slider sharing one.
        QVERIFY(std::abs(cost->geometry().center().y() - slider->geometry().center().y()) < slider->height());
        QVERIFY(cost->geometry().left() > slider->geometry().right());
    }

    void anotherProjectsWeightsMoveTheSliders()
    {
        RankingWindow* window = open();
        // The edit comes from outside the window while it is open, and its controls have to
        // follow: 2.5 puts the slider at 25, and cost, absent from the new weights, falls to 0.
        host->editProject([](Project& p) { p.weights = {{CriterionId::DaylightFactor, 2.5}}; });
        QCOMPARE(window->findChild<QSlider*>(u"Ranking_Weight_daylight"_s)->value(), 25);
        QCOMPARE(window->findChild<QSlider*>(u"Ranking_Weight_cost"_s)->value(), 0);
        // The expected order is computed with 1.0 instead of 2.5. With one criterion the size of
        // the weight scales every score alike and leaves the order as it is.
        QCOMPARE(shownOptions(table(window)),
                 plainOrder(host->dataset(), {{CriterionId::DaylightFactor, 1.0}}, passing()));
    }

    void theDearestCannotWinOnCostAlone()
    {
        RankingWindow* window = open();
        const QStringList order = shownOptions(table(window));
        // The last entry by cost alone is the dearest passing option. mid(7) drops "Option " and
        // leaves its number.
        selectRowOf(window, order.last().mid(7).toInt());
        window->findChild<QPushButton*>(u"Ranking_CanItWin"_s)->click();
        const QString answer = window->findChild<QLabel*>(u"Ranking_Answer"_s)->text();
        QVERIFY2(answer.startsWith(u"No weights of the weighted criteria put "_s + order.last()), qPrintable(answer));
        // The refusal must also name the option that stands in the way.
        QVERIFY2(answer.contains(order.first()), qPrintable(answer));
        // With no winning weights found, there is nothing for the button to set.
        QVERIFY(!window->findChild<QPushButton*>(u"Ranking_UseWeights"_s)->isEnabled());
    }

    // The first by cost alone and the first by the annual total alone can
    // each come first; one of them is not first with both weighted alike.
    void anOptionFirstOnOneCriterionCanWinAndItsWeightsPutItFirst()
    {
        const CriterionWeights even = {{CriterionId::AnnualTotal, 1.0}, {CriterionId::Cost, 1.0}};
        host->editProject([even](Project& p) { p.weights = even; });
        RankingWindow* window = open();
        const QString first = shownOptions(table(window)).first();
        // The challenger has to be first on one criterion but not with both weighed alike. Cost's
        // leader is tried first; if it also leads the even ranking, the annual total's leader is
        // taken. Should one option lead all three, the check below stops the test.
        QString challenger = plainOrder(host->dataset(), {{CriterionId::Cost, 1.0}}, passing()).first();
        if (challenger == first)
            challenger = plainOrder(host->dataset(), {{CriterionId::AnnualTotal, 1.0}}, passing()).first();
        QVERIFY(challenger != first);
        selectRowOf(window, challenger.mid(7).toInt());
        window->findChild<QPushButton*>(u"Ranking_CanItWin"_s)->click();
        const QString answer = window->findChild<QLabel*>(u"Ranking_Answer"_s)->text();
        QVERIFY2(answer.startsWith(challenger + u" comes first with the weights "_s), qPrintable(answer));
        window->findChild<QPushButton*>(u"Ranking_UseWeights"_s)->click();
        // The weights must really have changed, or the challenger could not have moved to the top.
        QVERIFY(host->project().weights != even);
        QCOMPARE(shownOptions(table(window)).first(), challenger);
        // The whole order is compared, not just its head, with the weights read back from the
        // project.
        QCOMPARE(shownOptions(table(window)), plainOrder(host->dataset(), host->project().weights, passing()));

        // A step of its own, undone in the sliders and the order.
        QUndoStack& steps = host->projectModel().undoStack();
        QCOMPARE(steps.undoText(), u"Use These Weights"_s);
        // Undo returns to the even weights this test set, not to the cost alone of init, so using
        // the answer's weights was a step apart.
        steps.undo();
        QVERIFY(host->project().weights == even);
        QCOMPARE(window->findChild<QSlider*>(u"Ranking_Weight_cost"_s)->value(), 10);
        QCOMPARE(shownOptions(table(window)).first(), first);
    }

    // The weights each answer names are those Use These Weights sets and
    // the boxes show, to the last digit, and they put the option first;
    // some answers need more than one decimal.
    void theAnswersWeightsAreTheOnesSetAndShown()
    {
        const CriterionWeights even = {{CriterionId::AnnualTotal, 1.0}, {CriterionId::DaylightFactor, 1.0}};
        RankingWindow* window = open();
        window->findChild<QCheckBox*>(u"Ranking_AllOptions"_s)->click();
        const std::vector<int> all(host->dataset().optionNumbers().begin(), host->dataset().optionNumbers().end());
        const QStringList order = plainOrder(host->dataset(), even, all);
        int finelyWeighed = 0;
        // The first entry is left out because it leads already; every other option is asked about
        // in turn.
        for (const QString& option : order.mid(1)) {
            // An earlier round may have set weights of its own. Each question starts again from
            // the even ones, as the answer names the nearest weights.
            host->editProject([even](Project& p) { p.weights = even; });
            selectRowOf(window, option.mid(7).toInt());
            window->findChild<QPushButton*>(u"Ranking_CanItWin"_s)->click();
            const QString answer = window->findChild<QLabel*>(u"Ranking_Answer"_s)->text();
            // Captures the two weights as written in the answer, so the text itself is tested.
            const QRegularExpressionMatch named =
                QRegularExpression(u"the weights Annual total ([0-9.]+), Daylight factor ([0-9.]+), the nearest"_s)
                    .match(answer);
            // Options that no weights can put first get an answer without these figures and are
            // passed over.
            if (!named.hasMatch())
                continue;
            const CriterionWeights told = {{CriterionId::AnnualTotal, named.captured(1).toDouble()},
                                           {CriterionId::DaylightFactor, named.captured(2).toDouble()}};
            // Ranks by the figures parsed from the text, independently of the window. Weights
            // rounded too far for display would put another option first here.
            QCOMPARE(plainOrder(host->dataset(), told, all).first(), option);
            window->findChild<QPushButton*>(u"Ranking_UseWeights"_s)->click();
            // The project must hold exactly the numbers told, and the boxes below must show them
            // digit for digit.
            QCOMPARE(host->project().weights, told);
            QCOMPARE(window->findChild<QDoubleSpinBox*>(u"Ranking_WeightBox_annual-total"_s)->text(),
                     named.captured(1));
            QCOMPARE(window->findChild<QDoubleSpinBox*>(u"Ranking_WeightBox_daylight"_s)->text(), named.captured(2));
            QCOMPARE(shownOptions(table(window)).first(), option);
            // section(u'.', 1) gives what follows the point: "1.25" gives two digits and counts,
            // "1.5" gives one and "3" none, and these do not.
            finelyWeighed += named.captured(2).section(u'.', 1).size() > 1 ? 1 : 0;
        }
        // At least one answer must need a second decimal, or the loop would not have tested fine
        // weights.
        QVERIFY(finelyWeighed > 0);
    }

    void whatItWouldTakeANearMissToPass()
    {
        RankingWindow* window = open();
        // Option 28 does not pass the filter, so it can be selected only once all options are
        // listed.
        window->findChild<QCheckBox*>(u"Ranking_AllOptions"_s)->click();
        selectRowOf(window, 28);
        window->findChild<QPushButton*>(u"Ranking_WhatWouldItTake"_s)->click();
        // The whole answer is compared: the one condition missed, the threshold from 100 to 105.1,
        // and the statement that no other option would come in with it.
        QCOMPARE(window->findChild<QLabel*>(u"Ranking_Answer"_s)->text(),
                 u"To pass, Option 28 needs every change below.\n"
                 "Peak cooling: the threshold moved from 100 to 105.1, which lets in no other option."_s);
    }

    void addsToTheShortlistOnceAndSaysWhenItCannot()
    {
        RankingWindow* window = open();
        const int first = shownOptions(table(window)).first().mid(7).toInt();
        selectRowOf(window, first);
        auto* add = window->findChild<QPushButton*>(u"Ranking_AddToShortlist"_s);
        add->click();
        QVERIFY(host->project().shortlist.contains(first));
        // Selected again before the second click, so that the click surely concerns the same
        // option.
        selectRowOf(window, first);
        const ShownMessage again = captureMessage([add] { add->click(); });
        QCOMPARE(again.text, u"Option "_s + QString::number(first) + u" is on the shortlist already."_s);
        host->editProject([](Project& p) {
            // add returns false once it refuses a number, which ends the loop; the body has
            // nothing to do. With one option held and room for 8, it takes 30 to 36 and stops at
            // 37, provided the option already held is not among them.
            for (int option = 30; p.shortlist.add(option); ++option) {
            }
        });
        // The second of the ranking, so the refusal comes from the full list and not from the
        // option being on it.
        const int second = shownOptions(table(window)).at(1).mid(7).toInt();
        selectRowOf(window, second);
        const ShownMessage full = captureMessage([add] { add->click(); });
        QCOMPARE(full.text, u"The shortlist holds 8 options, as many as it can. Remove one in the Compare window "
                            "before adding Option "_s
                                + QString::number(second) + u"."_s);
        QVERIFY(!host->project().shortlist.contains(second));
    }

    void exportsTheRankingAsCsvPngAndSvg()
    {
        RankingWindow* window = open();
        QTemporaryDir folder;
        exportTo(window, u"Ranking_ExportTable"_s, folder.filePath(u"ranking.csv"_s));
        const QStringList lines = QString::fromUtf8(contentsOf(folder.filePath(u"ranking.csv"_s))).split(u'\n');
        QCOMPARE(lines.at(0), u"rank,option,name,score,cost"_s);
        QStringList exported;
        // The split leaves an empty piece after the last line break, where the loop stops. Field 1
        // is the option number: "1,12,…" gives 12.
        for (int i = 1; i < lines.size() && !lines.at(i).isEmpty(); ++i)
            exported << u"Option "_s + lines.at(i).section(u',', 1, 1);
        QCOMPARE(exported, plainOrder(host->dataset(), {{CriterionId::Cost, 1.0}}, passing()));
        exportTo(window, u"Ranking_ExportPng"_s, folder.filePath(u"ranking.png"_s));
        const QImage picture(folder.filePath(u"ranking.png"_s));
        QVERIFY(!picture.isNull());
        // One purple bar (cost's part) per ranked option, and the key's swatch.
        QCOMPARE(stripesOf(picture.convertToFormat(QImage::Format_RGB32), QColor(112, 48, 160)),
                 int(passing().size()) + 1);
        exportTo(window, u"Ranking_ExportSvg"_s, folder.filePath(u"ranking.svg"_s));
        // SVG is text, so the title with the orientation and the first rank can be searched for
        // directly.
        const QByteArray svg = contentsOf(folder.filePath(u"ranking.svg"_s));
        QVERIFY(svg.contains("Vitrana ranking, South West"));
        QVERIFY(svg.contains("1. Option "));
    }

    void everyWeightAtZeroRanksNothing()
    {
        RankingWindow* window = open();
        // Setting the box from code takes the same path as typing: the window reacts to the
        // value's change.
        window->findChild<QDoubleSpinBox*>(u"Ranking_WeightBox_cost"_s)->setValue(0);
        QCOMPARE(table(window)->model()->rowCount(), 0);
        QCOMPARE(window->findChild<QLabel*>(u"Ranking_Summary"_s)->text(),
                 u"Give at least one criterion a weight above 0."_s);
        // The project keeps the last weights that could rank.
        QVERIFY(host->project().weights == CriterionWeights({{CriterionId::Cost, 1.0}}));
    }

    // The practice's catalogue has an embodied carbon of its own and no
    // peak loads or simulated demands: the window weighs what it has. The
    // carbon runs 32.5 (option 1) to 71 (option 12) in steps of 3.5, so by
    // it alone option 1 comes first with 1 and option 2 scores
    // (71 − 36) / (71 − 32.5) = 0.909.
    void weighsTheDatasetsOwnCriteriaAndOnlyThose()
    {
        // Replaces the host's dataset and moves to South, so the orders here do not come from
        // plainOrder, which scores South West.
        QVERIFY(host->useDatasetFile(VITRANA_EXAMPLES_DIR "/practice-catalogue.csv", "South"));
        RankingWindow* window = open();
        QVERIFY(window);
        QVERIFY(!window->findChild<QSlider*>(u"Ranking_Weight_peak-cooling"_s));
        QVERIFY(!window->findChild<QSlider*>(u"Ranking_Weight_annual-total"_s));
        auto* cost = window->findChild<QDoubleSpinBox*>(u"Ranking_WeightBox_cost"_s);
        auto* carbon = window->findChild<QDoubleSpinBox*>(u"Ranking_WeightBox_embodied-carbon"_s);
        QVERIFY(cost && carbon);
        QCOMPARE(carbon->accessibleName(), u"Weight of embodied carbon, number"_s);
        // Between these two lines no weight is above 0 and nothing is ranked. The project still
        // holds cost until the carbon's weight makes a ranking possible, and then gives it up, so
        // its built-in weights end up empty.
        cost->setValue(0);
        carbon->setValue(2);
        // The project keeps the carbon's weight by its name, as its file
        // writes it.
        QVERIFY(host->project().weights.empty());
        QCOMPARE(host->project().ownWeights, (std::vector<OwnCriterionWeight>{{"embodied_carbon", 2.0}}));
        // A whole weight is written without decimals, as 2 and not 2.0, under the dataset's own
        // name for the criterion.
        QVERIFY(projectText(host->project()).find("\"embodied_carbon\": 2\n") != std::string::npos);
        QCOMPARE(shownOptions(table(window)).mid(0, 2), (QStringList{u"Option 1"_s, u"Option 2"_s}));
        // Row 1 is the second place, option 2. The score is cut to five characters: 35 / 38.5 =
        // 0.90909… reads "0.909".
        QCOMPARE(table(window)->model()->index(1, RankingTableModel::ScoreColumn).data().toString().left(5),
                 u"0.909"_s);
    }
};

// The tests need a QApplication, not a bare core application, because they show real widgets.
QTEST_MAIN(RankingWindowTest)
#include "RankingWindowTest.moc"
