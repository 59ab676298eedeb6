// The main window showing and editing an elevation's brief, chosen from
// Project > Edit Brief: the caption names the elevation, a threshold typed
// goes into its brief and not into the project's question, undo takes it
// back, the orientation box shows the elevation's (and takes no typing),
// and "Project question" shows the project's question again.
#include "GuiTestSupport.h"
#include "ProgramFixture.h"
#include "core/selection/Criteria.h"
#include "model/ProjectModel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

QAction* item(QWidget* window, const QString& name)
{
    auto* action = window->findChild<QAction*>(name);
    if (!action)
        qFatal("no menu item %s", qPrintable(name));
    return action;
}

std::string costOf(const std::array<ThresholdInput, ThresholdCount>& thresholds)
{
    return thresholds[thresholdPosition(CriterionId::Cost)].text;
}

}  // namespace

class MainWindowBriefTest : public QObject, private ProgramFixture {
    Q_OBJECT

private:
    ProjectModel& model() { return m_app->projectModel(); }

    const Elevation& elevation(std::size_t e) { return model().project().building->elevations.at(e); }

    // The project asks for a cost of at most 400 facing North; its building
    // has Front (North) and Garden (South, orientation 5).
    void startProject()
    {
        QTest::mouseClick(form->ChkBox_Cost, Qt::LeftButton, {}, QPoint(6, form->ChkBox_Cost->height() / 2));
        typeInto(form->TxtBox_Cost, u"400"_s);
        model().edit(u"Building"_s, [](Project& project) {
            project.building = BuildingInputs{};
            project.building->elevations = {{"Front", 1, 100.0, 400.0}, {"Garden", 5, 80.0, 300.0}};
        });
    }

private slots:
    void init()
    {
        startWithoutRecentProjects();
        startProject();
    }

    void cleanup() { discardAndClose(); }

    // The submenu comes after the Project menu's own items and lists the
    // question, then each elevation by name and orientation.
    void menuListsTheElevations()
    {
        auto* menu = form->findChild<QMenu*>(u"EditBrief"_s);
        QVERIFY(menu);
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{u"&Project question"_s, u"Front (North)"_s, u"Garden (South)"_s}));
        QVERIFY(item(form, u"BriefOfQuestion"_s)->isChecked());
    }

    void editsTheChosenElevationsBrief()
    {
        item(form, u"BriefOfElevation2"_s)->trigger();
        QVERIFY2(form->windowTitle().contains(u"Brief of Garden"_s), qPrintable(form->windowTitle()));
        QVERIFY(item(form, u"BriefOfElevation2"_s)->isChecked());
        // An elevation without a brief of its own is on the question, at
        // its own orientation, which the box shows but does not edit.
        QCOMPARE(form->Combo_Orientation->currentText(), u"South"_s);
        QVERIFY(!form->Combo_Orientation->isEnabled());
        QCOMPARE(form->TxtBox_Cost->text(), u"400"_s);

        typeInto(form->TxtBox_Cost, u"250"_s);
        QVERIFY(elevation(1).brief);
        QCOMPARE(costOf(elevation(1).brief->thresholds), "250");
        QVERIFY(!elevation(0).brief);
        QCOMPARE(model().question().threshold(CriterionId::Cost).text, "400");
        QCOMPARE(model().question().orientationText, "North");
        // The other windows read the project's question, not the brief.
        QCOMPARE(form->question(), model().question());

        item(form, u"Undo"_s)->trigger();
        QVERIFY(!elevation(1).brief);
        QCOMPARE(form->TxtBox_Cost->text(), u"400"_s);
        QVERIFY(form->windowTitle().contains(u"Brief of Garden"_s));

        item(form, u"Redo"_s)->trigger();
        QCOMPARE(form->TxtBox_Cost->text(), u"250"_s);

        item(form, u"BriefOfQuestion"_s)->trigger();
        QVERIFY2(!form->windowTitle().contains(u"Brief of"_s), qPrintable(form->windowTitle()));
        QCOMPARE(form->Combo_Orientation->currentText(), u"North"_s);
        QVERIFY(form->Combo_Orientation->isEnabled());
        QCOMPARE(form->TxtBox_Cost->text(), u"400"_s);
        QCOMPARE(costOf(elevation(1).brief->thresholds), "250");
    }

    // An elevation removed while its brief is shown: the question is shown.
    void removedElevationShowsTheQuestion()
    {
        item(form, u"BriefOfElevation2"_s)->trigger();
        model().edit(u"Building"_s, [](Project& project) { project.building->elevations.pop_back(); });
        QVERIFY(!form->windowTitle().contains(u"Brief of"_s));
        QVERIFY(form->Combo_Orientation->isEnabled());
        QCOMPARE(form->Combo_Orientation->currentText(), u"North"_s);
        QVERIFY(!form->findChild<QAction*>(u"BriefOfElevation2"_s));
    }
};

QTEST_MAIN(MainWindowBriefTest)
#include "MainWindowBriefTest.moc"
