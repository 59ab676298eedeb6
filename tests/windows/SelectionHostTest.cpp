// The main window as the charts module sees it: its SelectionHost answers
// follow what the user did in the window, checked against the figures'
// known outcomes rather than against the window's own controls.
#include "GuiTestSupport.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "core/selection/FilterInputs.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// The options without shading devices: what "Only Façades Without Shading
// Devices" alone lets through, at any orientation.
const std::vector<int> OptionsWithoutShading = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                12, 13, 14, 27, 28, 29, 30, 33, 35, 37};

}  // namespace

class SelectionHostTest : public QObject {
    Q_OBJECT

private:
    ChartsCommands charts;
    Application app{charts};
    MainWindow* form = nullptr;
    SelectionHost* host = nullptr;

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

private slots:
    void init()
    {
        form = app.showMainWindow();
        host = form;
    }
    void cleanup() { closeAllWindows(); }

    void inputsAreWhatTheUserEntered()
    {
        pickFromList(form->Combo_Orientation, u"South West"_s);
        click(form->ChkBox_PeakCooling);
        typeInto(form->TxtBox_PeakCoolingLoad, u"9 0x"_s);
        click(form->ChkBox_Glz_Type);
        pickFromList(form->Select_Glz_Type, u"Triple Glazed"_s);
        const FilterInputs inputs = host->filterInputs();
        QCOMPARE(inputs.orientationText, std::string("South West"));
        QVERIFY(inputs.threshold(CriterionId::PeakCooling).ticked);
        QCOMPARE(inputs.threshold(CriterionId::PeakCooling).text, std::string("9 0x"));
        QVERIFY(!inputs.threshold(CriterionId::PeakHeating).ticked);
        QCOMPARE(inputs.threshold(CriterionId::PeakHeating).text, std::string("100"));
        QVERIFY(inputs.glazingTypeTicked);
        QCOMPARE(inputs.glazingIndex, 3);  // the fourth glazing type
        QVERIFY(!inputs.shadingTicked);
        QCOMPARE(host->hostWindow(), form);
    }

    void flagsAndCountAreThoseOfTheLastRun()
    {
        QCOMPARE(host->listedCount(), 0);
        QCOMPARE(host->passFlags().passingOptions(), std::vector<int>());
        click(form->ChkBox_Shading);
        click(form->Button1);
        QCOMPARE(host->listedCount(), 21);
        QCOMPARE(host->passFlags().passingOptions(), OptionsWithoutShading);
        QStringList expected;
        for (int option : OptionsWithoutShading)
            expected << u"Option %1"_s.arg(option);
        QStringList listed;
        for (int row = 0; row < form->List1->count(); ++row)
            listed << form->List1->item(row)->text();
        QCOMPARE(listed, expected);
    }

    // The dataset holds the compiled-in figures: façade costs of at most
    // 400 £/m² are those of options 1 and 2.
    void theDatasetIsTheLoadedOne()
    {
        FilterInputs cheap;
        cheap.orientationText = "North";
        cheap.threshold(CriterionId::Cost) = {true, "400"};
        QCOMPARE(runFilter(host->dataset(), cheap).OptionPass.passingOptions(), std::vector<int>({1, 2}));
    }

    void filterRunsAreAnnouncedUntilTheReceiverGoes()
    {
        auto receiver = std::make_unique<QObject>();
        QList<int> counts;  // as read at each announcement, so after the list is filled
        host->whenFilterRuns(receiver.get(), [&] { counts << host->listedCount(); });
        click(form->Button1);
        click(form->ChkBox_Shading);
        click(form->Button1);
        QCOMPARE(counts, QList<int>({37, 21}));

        // A refused run changes nothing and is not announced.
        click(form->Chkbox_PeakHeating);
        typeInto(form->Combo_Orientation, u"Nowhere"_s);
        const ShownMessage message = captureMessage([&] { click(form->Button1); });
        QCOMPARE(message.text, u"Please pick an orientation from the list."_s);
        QCOMPARE(counts.size(), 2);

        receiver.reset();
        pickFromList(form->Combo_Orientation, u"North"_s);
        click(form->Button1);
        QCOMPARE(counts.size(), 2);
    }
};

QTEST_MAIN(SelectionHostTest)
#include "SelectionHostTest.moc"
