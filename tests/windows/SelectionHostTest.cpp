// The main window as the charts module sees it: its SelectionHost answers
// follow what the user did in the window.
#include "AppWindows.h"
#include "GuiTestSupport.h"
#include "MainWindow.h"
#include "ResultList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

class SelectionHostTest : public QObject {
    Q_OBJECT

private:
    MainWindow* form = nullptr;
    SelectionHost* host = nullptr;

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

private slots:
    void init()
    {
        form = windows::showMainWindow();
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
        QCOMPARE(inputs.glazingIndex, form->Select_Glz_Type->findText(u"Triple Glazed"_s));
        QVERIFY(!inputs.shadingTicked);
        QCOMPARE(host->hostWindow(), form);
    }

    void flagsAndCountAreThoseOfTheList()
    {
        click(form->ChkBox_Shading);
        click(form->Button1);
        QCOMPARE(host->listedCount(), 21);
        QStringList flagged;
        for (int option = 1; option <= 37; ++option) {
            if (host->passFlags().passes(option))
                flagged << u"Option %1"_s.arg(option);
        }
        QStringList listed;
        for (int row = 0; row < form->List1->count(); ++row)
            listed << form->List1->item(row)->text();
        QCOMPARE(flagged, listed);
        QCOMPARE(&host->dataset(), &form->dataset());
    }

    void filterRunsAreAnnouncedUntilTheReceiverGoes()
    {
        auto receiver = std::make_unique<QObject>();
        int runs = 0;
        host->whenFilterRuns(receiver.get(), [&] {
            ++runs;
            QCOMPARE(host->listedCount(), form->List1->count());  // announced after the list is filled
        });
        click(form->Button1);
        click(form->Button1);
        QCOMPARE(runs, 2);

        // A refused run changes nothing and is not announced.
        click(form->Chkbox_PeakHeating);
        typeInto(form->Combo_Orientation, u"Nowhere"_s);
        const ShownMessage message = captureMessage([&] { click(form->Button1); });
        QCOMPARE(message.text, u"Please pick an orientation from the list."_s);
        QCOMPARE(runs, 2);

        receiver.reset();
        pickFromList(form->Combo_Orientation, u"North"_s);
        click(form->Button1);
        QCOMPARE(runs, 2);
    }
};

QTEST_MAIN(SelectionHostTest)
#include "SelectionHostTest.moc"
