// Reads every window through Qt's accessibility tree, as a screen reader
// does: every window, every focusable control and every control that
// carries information has a name, and the names say what the user needs.
#include "EveryWindow.h"
#include "GuiTestSupport.h"
#include "analysis/charts/ChartControl.h"
#include "analysis/charts/ChartsWindow.h"
#include "core/dataset/BuiltInCatalogue.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// Roles that need a name even when the keyboard can't reach them, such as plain text and pictures.
const QSet<QAccessible::Role> InformationRoles = {
    QAccessible::Window, QAccessible::Dialog,   QAccessible::StaticText,   QAccessible::Graphic,
    QAccessible::Chart,  QAccessible::CheckBox, QAccessible::PushButton,   QAccessible::ComboBox,
    QAccessible::List,   QAccessible::ListItem, QAccessible::EditableText, QAccessible::MenuItem,
};

// Identifies a node in a failure message. A node need not have a QObject behind it; its class then
// shows as a question mark and its name and parent stay blank. The role is printed as its number.
QString describe(QAccessibleInterface* node)
{
    const QObject* object = node->object();
    return u"%1 %2 (role %3) in %4"_s
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : u"?"_s,
             object ? object->objectName() : QString())
        .arg(node->role())
        .arg(object && object->parent() ? QString::fromLatin1(object->parent()->metaObject()->className()) : QString());
}

// Walks the tree depth first and adds each node that lacks a name to the list. An invisible node
// ends its branch, so whatever lies beneath it isn't checked. A name made only of blanks counts as
// missing.
void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed)
{
    if (node->state().invisible)
        return;
    const bool needsName = node->state().focusable || InformationRoles.contains(node->role());
    if (needsName && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << describe(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            collectUnnamed(child, unnamed);
    }
}

// For objects that Qt has an accessible interface for, as it has for widgets.
QString spokenName(QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }

QString spokenDescription(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    EveryWindow every;

private slots:
    // Qt Test runs this after each test function and each data row, failed ones included, so no
    // window stays open into the next.
    void cleanup() { closeAllWindows(); }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        // One row for each window name, so a window added to that list is checked without a change
        // here.
        for (const QString& name : everyWindowName())
            QTest::addRow("%s", qPrintable(name)) << name;
    }

    void everyControlHasAName()
    {
        QFETCH(QString, window);
        QWidget* shown = every.open(window);
        QVERIFY(shown);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(root);
        // The root is checked on its own because the walk asks for a name only from focusable
        // nodes and the listed roles.
        QVERIFY(!root->text(QAccessible::Name).isEmpty());
        QStringList unnamed;
        collectUnnamed(root, unnamed);
        // The whole window is walked before this check, so one failure names all the controls
        // concerned.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    }

    void mainWindowControlsSayWhatTheyAre()
    {
        auto* form = qobject_cast<MainWindow*>(every.open(u"Form1"_s));
        QVERIFY(form);
        QCOMPARE(spokenName(form->Chkbox_PeakHeating), u"Peak Heating Loads less than or equal to:"_s);
        QCOMPARE(spokenName(form->ChkBox_Cost), u"Glazed Facade Cost less than or equal to:"_s);
        QCOMPARE(spokenName(form->ChkBox_Shading), u"Only Façades Without Shading Devices"_s);
        QCOMPARE(spokenName(form->TxtBox_PeakSolar), u"Peak Solar Gains less than or equal to:"_s);
        // The unit is spoken as the description, apart from the name, which repeats the label of
        // the tick box.
        QCOMPARE(spokenDescription(form->TxtBox_PeakSolar), u"W/m² floor area"_s);
        // On Linux a drop-down box's name is its text; its label comes as a relation.
        QAccessibleInterface* orientation = QAccessible::queryAccessibleInterface(form->Combo_Orientation);
        const auto labels = orientation->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.constFirst().first->text(QAccessible::Name), u"Orientation"_s);
        // The edit field inside the drop-down box is an accessible object of its own and needs the
        // name too.
        QCOMPARE(spokenName(form->Combo_Orientation->lineEdit()), u"Orientation"_s);
        // These names carry the orientation and the figure shown, so they hold only for the North
        // the window opens with.
        QCOMPARE(spokenName(form->TxtBox_MinPeakHeating), u"Peak heating minimum, North: 37.2 W/m² floor area"_s);
        QCOMPARE(spokenName(form->TxtBox_MaxCost), u"Façade cost maximum, North: 815 £/m² façade area"_s);

        pickFromList(form->Combo_Orientation, u"South West"_s);
        // The name has to follow the new orientation. The figure is read from the box itself, so
        // this checks that the two agree, not what the value is.
        QCOMPARE(spokenName(form->TxtBox_MaxPeakCooling),
                 u"Peak cooling maximum, South West: "_s + form->TxtBox_MaxPeakCooling->text() + u" W/m² floor area"_s);
    }

    void listAndChartsSayTheirContent()
    {
        auto* charts = qobject_cast<ChartsWindow*>(every.open(u"Form2"_s));
        QVERIFY(charts);
        // Opening the charts leaves the main window visible as well, and the list is read from
        // there. A null here means either no such window or one of another type.
        auto* form = qobject_cast<MainWindow*>(visibleWindow(u"Form1"_s));
        QVERIFY(form);

        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->List1);
        QCOMPARE(list->text(QAccessible::Name), u"Options that pass"_s);
        QCOMPARE(list->text(QAccessible::Description), u"6 options listed"_s);
        const QString eighth = QString::fromUtf8(catalogueEntry(8).name);
        QCOMPARE(form->List1->item(0)->toolTip(), eighth);
        // Without this flag a list lacking the entry would pass, since the comparison in the loop
        // would never run.
        bool entryFound = false;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* entry = list->child(i);
            if (entry->text(QAccessible::Name) == u"Option 8"_s) {
                entryFound = true;
                QCOMPARE(entry->text(QAccessible::Description), eighth);
            }
        }
        QVERIFY(entryFound);

        QCOMPARE(spokenName(charts->PeakChart), u"Peak Loads Comparison Chart (South West)"_s);
        QVERIFY2(spokenDescription(charts->PeakChart).contains(u"Option 8: Peak Heating "_s),
                 qPrintable(spokenDescription(charts->PeakChart)));
        QVERIFY(spokenDescription(charts->PeakChart).contains(u"Peak Cooling 87.7"_s));
        QCOMPARE(spokenName(charts->CostChart), u"Cost Comparison Chart"_s);
    }
};

// The test class is declared in this .cpp file, so its moc output has to be included after it.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
