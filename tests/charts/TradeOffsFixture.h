#pragma once

// What the trade-offs window's tests share: a stand-in for the main window
// with the typical use's question, the window opened over it, and the
// readings of its table and chart.
#include "FakeHost.h"
#include "GuiTestSupport.h"
#include "OpenFollowing.h"
#include "analysis/module/FollowingWindow.h"
#include "analysis/tradeoffs/TradeOffsChart.h"
#include "analysis/tradeoffs/TradeOffsWindow.h"
#include "cli/Cli.h"
#include "gui/FocusRing.h"
#include "gui/Prompts.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>
#include <QXmlStreamReader>

#include <sstream>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tradeoffs_test {

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

// The typical use: South West, peak cooling at most 100, no shading devices.
inline void typicalInputs(FilterInputs& in)
{
    in.orientationText = "South West";
    in.threshold(CriterionId::PeakCooling).ticked = true;
    in.threshold(CriterionId::PeakCooling).text = "100";
    in.shadingTicked = true;
}

inline QString cellOf(QTableView* table, int option, int column)
{
    const QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == u"Option "_s + QString::number(option))
            return model->index(row, column).data().toString();
    }
    return u"(not shown)"_s;
}

inline QStringList shownOptions(QTableView* table)
{
    QStringList options;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        options << table->model()->index(row, 0).data().toString();
    return options;
}

inline int columnNamed(QTableView* table, const QString& header)
{
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        if (table->model()->headerData(column, Qt::Horizontal).toString() == header)
            return column;
    }
    return -1;
}

inline int rowOf(QTableView* table, int option)
{
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        if (table->model()->index(row, 0).data().toString() == u"Option "_s + QString::number(option))
            return row;
    }
    return -1;
}

inline void clickHeader(QTableView* table, int column)
{
    QHeaderView* header = table->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

inline void clickRowOf(QTableView* table, int option)
{
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        if (table->model()->index(row, 0).data().toString() == u"Option "_s + QString::number(option)) {
            const QRect cell = table->visualRect(table->model()->index(row, 1));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            return;
        }
    }
    QFAIL("row not shown");
}

// Presses an export button and answers the save dialog with the path;
// returns the caption and the file type filter the dialog would have shown,
// and the path it suggested when `suggested` is given.
inline QStringList exportTo(QWidget* window, const QString& button, const QString& path, QString* suggested = nullptr)
{
    QStringList asked;
    SaveFileDialog::setNextAnswer([&](const QString& caption, const QString& filter, const QString& suggestion) {
        asked = QStringList({caption, filter});
        if (suggested)
            *suggested = suggestion;
        return path;
    });
    QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
    SaveFileDialog::setNextAnswer(nullptr);
    return asked;
}

// The threshold of the main window's inputs with that key.
inline ThresholdInput& thresholdByKey(FilterInputs& in, const QString& key)
{
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i) {
        if (QString::fromUtf8(ThresholdCriteria[i].criterion().key) == key)
            return in.thresholds[i];
    }
    qFatal("no threshold criterion %s", qPrintable(key));
}

// The command line's flags for the same inputs as the main window's.
inline std::vector<std::string> cliFlags(const FilterInputs& in)
{
    std::vector<std::string> flags = {"--orientation", in.orientationText};
    for (std::size_t i = 0; i < in.thresholds.size(); ++i) {
        if (in.thresholds[i].ticked)
            flags.insert(flags.end(),
                         {"--" + std::string(ThresholdCriteria[i].criterion().key), in.thresholds[i].text});
    }
    if (in.shadingTicked)
        flags.push_back("--without-shading");
    return flags;
}

// What `vitrana-cli pareto` answers, for each option of its set: "on the
// front" or "beaten by Option N", as the trade-offs table words it.
inline QMap<int, QString> cliFront(std::vector<std::string> args)
{
    args.insert(args.begin(), "pareto");
    args.insert(args.end(), {"--format", "json"});
    std::ostringstream out, err;
    if (cli::runCli(args, out, err) != cli::ExitSuccess)
        return {};
    QMap<int, QString> front;
    const QJsonArray options = QJsonDocument::fromJson(QByteArray::fromStdString(out.str()))[u"options"_s].toArray();
    for (const QJsonValue& option : options) {
        const QJsonValue beatenBy = option[u"dominated_by"_s];
        front[option[u"option"_s].toInt()] =
            beatenBy.isNull() ? u"on the front"_s : u"beaten by Option "_s + QString::number(beatenBy.toInt());
    }
    return front;
}

// The attributes in force on every drawn shape of an SVG document, each
// element's own over those of the groups it lies in.
inline QList<QMap<QString, QString>> drawnShapes(const QByteArray& svg)
{
    static const QStringList shapes = {u"path"_s, u"circle"_s, u"ellipse"_s, u"rect"_s, u"polygon"_s, u"polyline"_s};
    QList<QMap<QString, QString>> drawn;
    QList<QMap<QString, QString>> inherited = {{}};
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            QMap<QString, QString> attributes = inherited.last();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                attributes[attribute.name().toString()] = attribute.value().toString();
            inherited << attributes;
            if (shapes.contains(reader.name().toString()))
                drawn << attributes;
        } else if (reader.isEndElement()) {
            inherited.removeLast();
        }
    }
    return drawn;
}

inline QStringList svgTexts(const QByteArray& svg)
{
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text"_s)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    }
    return texts;
}

// Each test starts from the window's first use over the typical question.
class TradeOffsFixture : public QObject {
    Q_OBJECT

protected:
    FakeHost* host = nullptr;

    TradeOffsWindow* open() { return openFollowing<TradeOffsWindow>(*host, u"TradeOffs"_s); }

    QTableView* table(TradeOffsWindow* w) { return w->findChild<QTableView*>(u"TradeOffs_Table"_s); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Each test starts from the window's first use.
        QSettings().clear();
        host = new FakeHost;
        typicalInputs(host->inputs);
        host->runFilter();
    }

    void cleanup()
    {
        closeAllWindows();
        delete host;
    }
};

}  // namespace tradeoffs_test
