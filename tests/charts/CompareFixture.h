/*
 * Gives the Compare window tests a host set up afresh for each test and helpers that read and
 * drive the window's widgets. init() builds the host and runs its filter, the test opens a window
 * on it and works the controls by object name, and cleanup() tears both down. The free functions
 * read the table through its model, so they see what a view would show. A test class derives from
 * the fixture and inherits these steps as slots.
 */
#pragma once

// What these tests share: CompareFixture.
#include "FakeHost.h"
#include "GuiTestSupport.h"
#include "OpenFollowing.h"
#include "analysis/compare/CompareWindow.h"
#include "analysis/module/FollowingWindow.h"
#include "analysis/tradeoffs/TradeOffsWindow.h"
#include "gui/Prompts.h"

#include <QAccessible>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <algorithm>

namespace compare_test {

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

constexpr int SouthWest = 6;

inline QString oneDecimal(double value) { return QString::number(value, 'f', 1); }

// Keeps the order of the entries, so a comparison with a list checks the order as well as the
// membership.
inline QList<int> shortlistOf(const FakeHost& host)
{
    QList<int> options;
    for (const ShortlistEntry& entry : host.project().shortlist.entries())
        options << entry.option;
    return options;
}

// The first heading that matches exactly wins; -1 means none did, and a caller must check for it
// before making an index.
inline int rowNamed(QTableView* table, const QString& heading)
{
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        if (table->model()->headerData(row, Qt::Vertical).toString() == heading)
            return row;
    }
    return -1;
}

inline QStringList headings(QTableView* table)
{
    QStringList shown;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        shown << table->model()->headerData(column, Qt::Horizontal).toString();
    return shown;
}

// The texts of a row, one per option column.
inline QStringList rowTexts(QTableView* table, const QString& heading)
{
    const int row = rowNamed(table, heading);
    // A missing row comes back as one text naming the heading, so a failed comparison says which
    // row was sought. A check on the size alone would count it as one option.
    if (row < 0)
        return {u"(no row "_s + heading + u')'};
    QStringList texts;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

// The first series of that name decides: if it is not a line series the result is null, even if a
// later one would fit.
inline QLineSeries* seriesNamed(QChart* chart, const QString& name)
{
    for (QAbstractSeries* series : chart->series()) {
        if (series->name() == name)
            return qobject_cast<QLineSeries*>(series);
    }
    return nullptr;
}

class CompareFixture : public QObject {
    Q_OBJECT

protected:
    FakeHost* host = nullptr;

    CompareWindow* open() { return openFollowing<CompareWindow>(*host, u"Compare"_s); }

    template <typename T> T* control(QWidget* window, const QString& name)
    {
        T* found = window->findChild<T*>(name);
        // Aborts the run when the control is missing, so callers may use the result without a null
        // check.
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    QTableView* table(QWidget* window) { return control<QTableView>(window, u"Compare_Table"_s); }

    void pick(QWidget* window, int option)
    {
        auto* picker = control<QComboBox>(window, u"Compare_Picker"_s);
        // The option number is the item's data, while pickFromList takes the item's text, hence
        // the way through findData. An option the picker lacks gives index -1 and so an empty
        // text.
        pickFromList(picker, picker->itemText(picker->findData(option)));
    }

    void addWithPicker(QWidget* window, int option)
    {
        pick(window, option);
        QTest::mouseClick(control<QPushButton>(window, u"Compare_Add"_s), Qt::LeftButton);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Settings outlast a test, so what one test stored would otherwise reach the next.
        QSettings().clear();
        host = new FakeHost;
        host->inputs.orientationText = "South West";
        host->inputs.threshold(CriterionId::PeakCooling) = {true, "100"};
        host->inputs.shadingTicked = true;
        host->runFilter();
    }

    void cleanup()
    {
        // The windows were opened on this host, so they must go before it does.
        closeAllWindows();
        delete host;
    }
};

}  // namespace compare_test
