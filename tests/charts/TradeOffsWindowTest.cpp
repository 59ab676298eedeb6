// The trade-offs window over a stand-in for the main window, driven by the
// names of its controls.
#include "analysis/tradeoffs/TradeOffsWindow.h"
#include "FakeHost.h"
#include "GuiTestSupport.h"
#include "analysis/module/FollowingWindow.h"
#include "analysis/tradeoffs/TradeOffsChart.h"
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

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// The typical use: South West, peak cooling at most 100, no shading devices.
void typicalInputs(FilterInputs& in)
{
    in.orientationText = "South West";
    in.threshold(CriterionId::PeakCooling).ticked = true;
    in.threshold(CriterionId::PeakCooling).text = "100";
    in.shadingTicked = true;
}

QString cellOf(QTableView* table, int option, int column)
{
    const QAbstractItemModel* model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == u"Option "_s + QString::number(option))
            return model->index(row, column).data().toString();
    }
    return u"(not shown)"_s;
}

QStringList shownOptions(QTableView* table)
{
    QStringList options;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        options << table->model()->index(row, 0).data().toString();
    return options;
}

int columnNamed(QTableView* table, const QString& header)
{
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        if (table->model()->headerData(column, Qt::Horizontal).toString() == header)
            return column;
    }
    return -1;
}

int rowOf(QTableView* table, int option)
{
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        if (table->model()->index(row, 0).data().toString() == u"Option "_s + QString::number(option))
            return row;
    }
    return -1;
}

void clickHeader(QTableView* table, int column)
{
    QHeaderView* header = table->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

void clickRowOf(QTableView* table, int option)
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
QStringList exportTo(QWidget* window, const QString& button, const QString& path, QString* suggested = nullptr)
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
ThresholdInput& thresholdByKey(FilterInputs& in, const QString& key)
{
    for (std::size_t i = 0; i < ThresholdCriteria.size(); ++i) {
        if (QString::fromUtf8(ThresholdCriteria[i].criterion().key) == key)
            return in.thresholds[i];
    }
    qFatal("no threshold criterion %s", qPrintable(key));
}

// The command line's flags for the same inputs as the main window's.
std::vector<std::string> cliFlags(const FilterInputs& in)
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
QMap<int, QString> cliFront(std::vector<std::string> args)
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
QList<QMap<QString, QString>> drawnShapes(const QByteArray& svg)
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

QStringList svgTexts(const QByteArray& svg)
{
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text"_s)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    }
    return texts;
}

}  // namespace

class TradeOffsWindowTest : public QObject {
    Q_OBJECT

private:
    FakeHost* host = nullptr;

    TradeOffsWindow* open()
    {
        showFollowing<TradeOffsWindow>(*host);
        auto* window = qobject_cast<TradeOffsWindow*>(visibleWindow(u"TradeOffs"_s));
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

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

    void opensOnceWithTheHostsVerdicts()
    {
        TradeOffsWindow* window = open();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Trade-offs"_s);
        QTableView* t = table(window);
        QCOMPARE(t->model()->rowCount(), 37);
        QCOMPARE(cellOf(t, 8, 1), u"passes"_s);
        QCOMPARE(cellOf(t, 28, 1), u"near miss"_s);
        QCOMPARE(cellOf(t, 28, 2), u"Peak cooling 105.1 > 100 (+5.1 %)"_s);
        QCOMPARE(cellOf(t, 15, 1), u"fails"_s);
        QCOMPARE(cellOf(t, 15, 2), u"Peak cooling 107.4 > 100 (+7.4 %); Has a shading device"_s);
        QCOMPARE(window->findChild<QLabel*>(u"TradeOffs_Impact"_s)->text(),
                 u"Peak cooling excludes 21 options, the only failure of 15\n"
                 "Shading excludes 16 options, the only failure of 10"_s);
        QVERIFY(window->findChild<QLabel*>(u"TradeOffs_Summary"_s)->text().startsWith(u"South West: 6 of 37"_s));
        showFollowing<TradeOffsWindow>(*host);
        QCOMPARE(visibleWindowCount(u"TradeOffs"_s), 1);
    }

    void followsEachFilterRunAndOnlyThose()
    {
        TradeOffsWindow* window = open();
        QTableView* t = table(window);
        host->inputs.threshold(CriterionId::PeakCooling).text = "200";
        QCOMPARE(cellOf(t, 28, 1), u"near miss"_s);
        // Another margin redraws from the inputs of the last run.
        window->findChild<QDoubleSpinBox*>(u"TradeOffs_Within"_s)->setValue(6);
        QCOMPARE(cellOf(t, 28, 1), u"near miss"_s);
        host->runFilter();
        QCOMPARE(cellOf(t, 28, 1), u"passes"_s);
        QCOMPARE(cellOf(t, 16, 2), u"Has a shading device"_s);
        // An orientation text the filter cannot read keeps the last figures.
        host->inputs.orientationText = "Sideways";
        host->runFilter();
        QVERIFY(window->findChild<QLabel*>(u"TradeOffs_Summary"_s)->text().contains(u"\"Sideways\" is not one"_s));
        QCOMPARE(cellOf(t, 28, 1), u"passes"_s);
        // Reopening reads the inputs again.
        host->inputs.orientationText = "South West";
        host->inputs.threshold(CriterionId::PeakCooling).text = "100";
        open();
        QCOMPARE(cellOf(t, 28, 1), u"near miss"_s);
    }

    void sortsByAnyColumn_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("firstAscending");
        QTest::addColumn<QString>("firstDescending");
        QTest::newRow("cost") << u"Façade cost (£/m²)"_s << u"Option 1"_s << u"Option 17"_s;
        QTest::newRow("daylight") << u"Daylight factor (%)"_s << u"Option 21"_s << u"Option 6"_s;
        QTest::newRow("status") << u"Status"_s << u"Option 8"_s << u"Option 1"_s;
    }
    void sortsByAnyColumn()
    {
        QFETCH(QString, header);
        QFETCH(QString, firstAscending);
        QFETCH(QString, firstDescending);
        QTableView* t = table(open());
        const int column = columnNamed(t, header);
        QVERIFY2(column >= 0, qPrintable(header));
        clickHeader(t, column);
        QCOMPARE(t->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(shownOptions(t).first(), firstAscending);
        clickHeader(t, column);
        QCOMPARE(shownOptions(t).first(), firstDescending);
    }

    void sortsFromTheKeyboard()
    {
        TradeOffsWindow* window = open();
        QTableView* t = table(window);
        auto* sortBy = window->findChild<QComboBox*>(u"TradeOffs_SortBy"_s);
        QCOMPARE(sortBy->currentText(), u"Option"_s);
        sortBy->setFocus();
        // The arrow keys walk the list down to the cost column.
        for (int step = sortBy->findText(u"Façade cost (£/m²)"_s); step > 0; --step)
            QTest::keyClick(sortBy, Qt::Key_Down);
        QCOMPARE(sortBy->currentText(), u"Façade cost (£/m²)"_s);
        QCOMPARE(shownOptions(t).first(), u"Option 1"_s);
        QTest::keyClick(window->findChild<QCheckBox*>(u"TradeOffs_Descending"_s), Qt::Key_Space);
        QCOMPARE(shownOptions(t).first(), u"Option 17"_s);
        // A heading clicked with the mouse shows in the same controls.
        clickHeader(t, columnNamed(t, u"Status"_s));
        QCOMPARE(sortBy->currentText(), u"Status"_s);
        QVERIFY(!window->findChild<QCheckBox*>(u"TradeOffs_Descending"_s)->isChecked());
        // The front's heading follows the axis up the side.
        pickFromList(window->findChild<QComboBox*>(u"TradeOffs_UpAxis"_s), u"Peak solar gain"_s);
        QCOMPARE(sortBy->itemText(3), u"Front of cost and peak solar gain"_s);
    }

    void nearMissesOnlyAndWithin()
    {
        TradeOffsWindow* window = open();
        QTableView* t = table(window);
        QTest::mouseClick(window->findChild<QCheckBox*>(u"TradeOffs_NearMissesOnly"_s), Qt::LeftButton);
        QCOMPARE(shownOptions(t), QStringList{u"Option 28"_s});
        auto* within = window->findChild<QDoubleSpinBox*>(u"TradeOffs_Within"_s);
        within->selectAll();
        QTest::keyClicks(within, u"20"_s);
        QTest::keyClick(within, Qt::Key_Enter);
        QCOMPARE(shownOptions(t), (QStringList{u"Option 3"_s, u"Option 28"_s}));
    }

    void tableAndChartSelectTogether()
    {
        TradeOffsWindow* window = open();
        QTableView* t = table(window);
        auto* chart = window->findChild<TradeOffsChart*>(u"TradeOffs_Chart"_s);
        clickRowOf(t, 12);
        QCOMPARE(chart->highlightedOption(), std::optional<int>(12));
        // The keyboard moves the selection, and the ring follows.
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Down);
        QCOMPARE(chart->highlightedOption(), std::optional<int>(13));
        // A click on a point selects its row.
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->optionPosition(37));
        QCOMPARE(window->selectedOption(), std::optional<int>(37));
        QCOMPARE(chart->highlightedOption(), std::optional<int>(37));
    }

    void hoveringAPointNamesItsOptionAndWhatBeatsIt()
    {
        TradeOffsWindow* window = open();
        QTest::mouseClick(window->findChild<QCheckBox*>(u"TradeOffs_FrontOfAll"_s), Qt::LeftButton);
        auto* chart = window->findChild<TradeOffsChart*>(u"TradeOffs_Chart"_s);
        const QString described = chart->describe(15);
        QVERIFY2(described.startsWith(u"Option 15: Hard Coat Low-E 3200mm Height DGU; Solid Louvres\nFaçade cost 615, "
                                      "Annual total "_s),
                 qPrintable(described));
        QVERIFY2(described.contains(u"fails: Peak cooling 107.4 > 100 (+7.4 %); Has a shading device\nBeaten on "
                                    "both by Option "_s),
                 qPrintable(described));
        QTest::mouseMove(chart->viewport(), chart->optionPosition(15));
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(described));
    }

    void upAxisChangesTheFront()
    {
        TradeOffsWindow* window = open();
        QTableView* t = table(window);
        pickFromList(window->findChild<QComboBox*>(u"TradeOffs_UpAxis"_s), u"Daylight factor"_s);
        QTest::mouseClick(window->findChild<QCheckBox*>(u"TradeOffs_FrontOfAll"_s), Qt::LeftButton);
        auto* chart = window->findChild<TradeOffsChart*>(u"TradeOffs_Chart"_s);
        const auto axes = chart->chart()->axes(Qt::Vertical);
        QCOMPARE(axes.size(), 1);
        QCOMPARE(axes.first()->titleText(), u"Daylight factor (%)"_s);
        // Cost against daylight: options 2 and 6 make the front.
        QCOMPARE(cellOf(t, 2, 3), u"on the front"_s);
        QCOMPARE(cellOf(t, 6, 3), u"on the front"_s);
        QCOMPARE(cellOf(t, 1, 3), u"beaten by Option 2"_s);
    }

    void exportsTableAndChart()
    {
        QTemporaryDir dir;
        TradeOffsWindow* window = open();
        QTest::mouseClick(window->findChild<QCheckBox*>(u"TradeOffs_NearMissesOnly"_s), Qt::LeftButton);
        QCOMPARE(exportTo(window, u"TradeOffs_ExportTable"_s, dir.filePath(u"table.csv"_s)),
                 QStringList({u"Export Table"_s, u"CSV files (*.csv)"_s}));
        QFile csv(dir.filePath(u"table.csv"_s));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"option,entry,name,status,failures,front,cost (£/m² façade area),"
                           "peak_heating (W/m² floor area),peak_cooling (W/m² floor area),peak_solar (W/m² floor area),"
                           "annual_heating (kWh/m² floor area),annual_cooling (kWh/m² floor area),"
                           "annual_total (kWh/m² floor area),daylight_factor (%)"_s);
        QVERIFY2(lines[1].startsWith(u"28,Option 28,\"3850mm Height NDSF; Colour Laminated Outer\",near miss,"
                                     "Peak cooling 105.1 > 100 (+5.1 %),"_s),
                 qPrintable(lines[1]));
        QVERIFY2(lines[1].endsWith(u",not compared,775,62,105.1,121.9,1.4,70.3,71.7,4.51"_s), qPrintable(lines[1]));
        QCOMPARE(lines[2], QString());
        QCOMPARE(exportTo(window, u"TradeOffs_ExportPng"_s, dir.filePath(u"chart.png"_s)),
                 QStringList({u"Export Chart"_s, u"PNG pictures (*.png)"_s}));
        const QImage png(dir.filePath(u"chart.png"_s));
        // The chart as on screen, below its title lines.
        const QSize chartSize = window->findChild<TradeOffsChart*>(u"TradeOffs_Chart"_s)->viewport()->size();
        QCOMPARE(png.width(), chartSize.width());
        QVERIFY(png.height() > chartSize.height() + 3 * window->fontMetrics().height());
        QCOMPARE(exportTo(window, u"TradeOffs_ExportSvg"_s, dir.filePath(u"chart.svg"_s)),
                 QStringList({u"Export Chart"_s, u"SVG drawings (*.svg)"_s}));
        QFile svg(dir.filePath(u"chart.svg"_s));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray drawing = svg.readAll();
        QVERIFY(drawing.contains("<svg"));
        // Both axes are drawn with their criterion's name and unit.
        QVERIFY(drawing.contains(u"Façade cost (£/m² façade area)"_s.toUtf8()));
        QVERIFY(drawing.contains("Annual total"));
        // Cancelling writes nothing and says nothing.
        const ShownMessage cancelled = captureMessage([&] { exportTo(window, u"TradeOffs_ExportTable"_s, QString()); });
        QVERIFY(!cancelled.shown);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    }

    void aFailedExportIsReportedAndLeavesNoFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"missing folder/table.csv"_s);
        TradeOffsWindow* window = open();
        for (const QString& button : {u"TradeOffs_ExportTable"_s, u"TradeOffs_ExportPng"_s, u"TradeOffs_ExportSvg"_s}) {
            const ShownMessage message = captureMessage([&] { exportTo(window, button, path); });
            QCOMPARE(message.title, u"Error Message"_s);
            QVERIFY2(message.text.startsWith(u"Could not save \""_s + path + u"\": "_s), qPrintable(message.text));
        }
        QVERIFY(!QFile::exists(path));
    }

    // An export over a device, a pipe or a link to one is refused, each
    // staying what it was; a link to a file is written through, the file
    // keeping its permissions.
    void anExportOverWhatIsNoFileIsRefused()
    {
        QTemporaryDir dir;
        const QString full = dir.filePath(u"full"_s);  // as /dev/full: character device 1, 7
        QCOMPARE(mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
        const QString fifo = dir.filePath(u"fifo.csv"_s);
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString link = dir.filePath(u"link.csv"_s);
        QVERIFY(QFile::link(u"full"_s, link));
        TradeOffsWindow* window = open();
        for (const QString& path : {full, fifo, link}) {
            for (const QString& button :
                 {u"TradeOffs_ExportTable"_s, u"TradeOffs_ExportPng"_s, u"TradeOffs_ExportSvg"_s}) {
                const ShownMessage message = captureMessage([&] { exportTo(window, button, path); });
                QCOMPARE(message.title, u"Error Message"_s);
                QCOMPARE(message.text, u"Could not save \"%1\": it is not a regular file (a device, a pipe or a "
                                       "socket)."_s.arg(path));
            }
        }
        struct stat node {};
        QCOMPARE(stat(QFile::encodeName(full).constData(), &node), 0);
        QVERIFY(S_ISCHR(node.st_mode));
        QCOMPARE(lstat(QFile::encodeName(fifo).constData(), &node), 0);
        QVERIFY(S_ISFIFO(node.st_mode));
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void anExportThroughALinkKeepsTheLinkAndTheMode()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"table.csv"_s);
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old\n") == 4);
        old.close();
        QCOMPARE(chmod(QFile::encodeName(target).constData(), 0600), 0);
        const QString link = dir.filePath(u"link.csv"_s);
        QVERIFY(QFile::link(u"table.csv"_s, link));
        TradeOffsWindow* window = open();
        const ShownMessage message = captureMessage([&] { exportTo(window, u"TradeOffs_ExportTable"_s, link); });
        QVERIFY2(!message.shown, qPrintable(message.text));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QVERIFY(old.readAll().startsWith("option,"));
        struct stat status {};
        QCOMPARE(stat(QFile::encodeName(target).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{u"link.csv"_s, u"table.csv"_s}));
    }

    void escapeClosesAndEveryControlHasAName()
    {
        TradeOffsWindow* window = open();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(window)
                || control->inherits("QScrollBar") || qobject_cast<QAbstractScrollArea*>(control->parentWidget()))
                continue;
            const auto* button = qobject_cast<QAbstractButton*>(control);
            QVERIFY2(
                !control->accessibleName().isEmpty() || (button && !button->text().isEmpty())
                    || control->parentWidget()->inherits("QAbstractSpinBox")
                    || control->parentWidget()->inherits("QComboBox") || control->inherits("QHeaderView"),
                qPrintable(QString::fromLatin1(control->metaObject()->className()) + u" "_s + control->objectName()));
        }
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!visibleWindow(u"TradeOffs"_s));
    }

    void darkPaletteGivesADarkChartWithLightText()
    {
        const QPalette light = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(20, 20, 20));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        TradeOffsWindow* window = open();
        auto* chart = window->findChild<TradeOffsChart*>(u"TradeOffs_Chart"_s);
        const QImage image = chart->grab().toImage();
        QApplication::setPalette(light);
        QVERIFY(image.pixelColor(5, 5).lightness() < 100);
        int lightPixels = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                lightPixels += image.pixelColor(x, y).lightness() > 180 ? 1 : 0;
        }
        QVERIFY(lightPixels > 100);
    }

    void frontIsTheCommandLinesOverTheSameOptions_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QStringList>("thresholds");  // key=text
        QTest::addColumn<bool>("withoutShading");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("upKey");
        QTest::newRow("typical") << u"South West"_s << QStringList{u"peak-cooling=100"_s} << true << u"Annual total"_s
                                 << u"annual-total"_s;
        QTest::newRow("cost and daylight") << u"West"_s << QStringList{u"cost=600"_s, u"daylight=3"_s} << false
                                           << u"Daylight factor"_s << u"daylight"_s;
        QTest::newRow("one passes") << u"North"_s << QStringList{u"cost=400"_s} << false << u"Peak solar gain"_s
                                    << u"peak-solar"_s;
        QTest::newRow("nothing ticked") << u"East"_s << QStringList() << false << u"Peak heating"_s
                                        << u"peak-heating"_s;
    }
    void frontIsTheCommandLinesOverTheSameOptions()
    {
        QFETCH(QString, orientation);
        QFETCH(QStringList, thresholds);
        QFETCH(bool, withoutShading);
        QFETCH(QString, up);
        QFETCH(QString, upKey);
        host->inputs = FilterInputs();
        host->inputs.orientationText = orientation.toStdString();
        for (const QString& threshold : thresholds) {
            ThresholdInput& input = thresholdByKey(host->inputs, threshold.section(u'=', 0, 0));
            input.ticked = true;
            input.text = threshold.section(u'=', 1).toStdString();
        }
        host->inputs.shadingTicked = withoutShading;
        host->runFilter();
        TradeOffsWindow* window = open();
        QTableView* t = table(window);
        pickFromList(window->findChild<QComboBox*>(u"TradeOffs_UpAxis"_s), up);
        auto* label = window->findChild<QLabel*>(u"TradeOffs_Summary"_s);
        const std::vector<std::string> objectives = {"--objectives", "cost," + upKey.toStdString()};
        for (const bool overAll : {false, true}) {
            std::vector<std::string> args =
                overAll ? std::vector<std::string>{"--orientation", host->inputs.orientationText}
                        : cliFlags(host->inputs);
            args.insert(args.end(), objectives.begin(), objectives.end());
            const QMap<int, QString> expected = cliFront(args);
            QVERIFY(!expected.isEmpty());
            QCOMPARE(window->findChild<QCheckBox*>(u"TradeOffs_FrontOfAll"_s)->isChecked(), overAll);
            for (int option = 1; option <= 37; ++option)
                QCOMPARE(cellOf(t, option, 3), expected.value(option, u"not compared"_s));
            const int onFront = int(expected.values().count(u"on the front"_s));
            const QString set = overAll                ? u"all 37"_s
                                : expected.size() == 1 ? u"the one that passes"_s
                                                       : u"the %1 that pass"_s.arg(expected.size());
            QVERIFY2(label->text().endsWith(
                         u"; %1 on the front of cost and %2 among %3."_s.arg(onFront).arg(up.toLower(), set)),
                     qPrintable(label->text()));
            QTest::mouseClick(window->findChild<QCheckBox*>(u"TradeOffs_FrontOfAll"_s), Qt::LeftButton);
        }
    }

    void figuresAreRightAlignedWithTheCataloguesDecimals()
    {
        QTableView* t = table(open());
        const QList<std::pair<QString, QString>> cells = {{u"Façade cost (£/m²)"_s, u"775"_s},
                                                          {u"Peak heating (W/m²)"_s, u"62.0"_s},
                                                          {u"Peak cooling (W/m²)"_s, u"105.1"_s},
                                                          {u"Daylight factor (%)"_s, u"4.51"_s}};
        for (const auto& [header, text] : cells) {
            const int column = columnNamed(t, header);
            QCOMPARE(cellOf(t, 28, column), text);
            const QModelIndex first = t->model()->index(0, column);
            QCOMPARE(Qt::Alignment(first.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                     Qt::AlignRight);
        }
    }

    // A screen reader says "none" for an empty cell rather than nothing; the
    // option's cell names the option in its tooltip, in any sort.
    void cellsReadAloudAndTheOptionsTooltip()
    {
        QTableView* t = table(open());
        clickHeader(t, columnNamed(t, u"Failures"_s));
        QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(t)->tableInterface();
        QVERIFY(cells);
        const QList<std::pair<int, QString>> failures = {
            {8, u"none"_s}, {15, u"Peak cooling 107.4 > 100 (+7.4 %); Has a shading device"_s}};
        for (const auto& [option, said] : failures) {
            const int row = rowOf(t, option);
            QCOMPARE(cells->cellAt(row, 2)->text(QAccessible::Name), said);
            QCOMPARE(cells->cellAt(row, 0)->text(QAccessible::Name), u"Option "_s + QString::number(option));
            QCOMPARE(t->model()->index(row, 0).data(Qt::ToolTipRole).toString(),
                     QString::fromStdString(host->dataset().optionName(option)));
        }
    }

    void optionNumberAndNameStayInViewWhenScrollingSideways()
    {
        TradeOffsWindow* window = open();
        window->resize(640, window->height());
        QTableView* t = table(window);
        auto* frozen = window->findChild<QTableView*>(u"TradeOffs_FrozenColumns"_s);
        QVERIFY(frozen);
        const int name = columnNamed(t, u"Name"_s);
        QScrollBar* across = t->horizontalScrollBar();
        QTRY_VERIFY(across->maximum() > 0);
        across->setValue(across->maximum());
        QVERIFY(frozen->isVisible());
        QStringList shown;
        for (int visual = 0; visual < t->model()->columnCount(); ++visual) {
            const int column = frozen->horizontalHeader()->logicalIndex(visual);
            if (!frozen->isColumnHidden(column))
                shown << t->model()->headerData(column, Qt::Horizontal).toString();
        }
        QCOMPARE(shown, QStringList({u"Option"_s, u"Name"_s}));
        // It lies over the table's left edge and covers both columns whole.
        QCOMPARE(frozen->geometry().left(), t->frameWidth());
        QCOMPARE(frozen->width(), t->columnWidth(0) + t->columnWidth(name));
        const QModelIndex firstName = t->model()->index(0, name);
        QCOMPARE(firstName.data().toString(), u"Historic 2750mm Height DGU"_s);
        QVERIFY(frozen->viewport()->rect().contains(frozen->visualRect(firstName)));
        // Beside it the table shows the last figures, not its own first columns.
        QVERIFY(t->columnAt(frozen->width() + 2) >= 4);
        // It moves up and down with the table, and selects with it.
        t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
        QCOMPARE(frozen->verticalScrollBar()->value(), t->verticalScrollBar()->value());
        window->selectOption(37);
        QVERIFY(frozen->selectionModel()->isRowSelected(t->model()->rowCount() - 1, {}));
    }

    void nearMissesOnlyKeepsTheSelectionWhileItIsShown()
    {
        TradeOffsWindow* window = open();
        QTableView* t = table(window);
        auto* only = window->findChild<QCheckBox*>(u"TradeOffs_NearMissesOnly"_s);
        auto* chart = window->findChild<TradeOffsChart*>(u"TradeOffs_Chart"_s);
        clickRowOf(t, 28);
        QTest::mouseClick(only, Qt::LeftButton);
        QCOMPARE(window->selectedOption(), std::optional<int>(28));
        QTest::mouseClick(only, Qt::LeftButton);
        QCOMPARE(window->selectedOption(), std::optional<int>(28));
        QCOMPARE(chart->highlightedOption(), std::optional<int>(28));
        clickRowOf(t, 12);
        QTest::mouseClick(only, Qt::LeftButton);
        QCOMPARE(window->selectedOption(), std::nullopt);
        QCOMPARE(chart->highlightedOption(), std::nullopt);
    }

    void axisAndSwitchesAreRemembered()
    {
        TradeOffsWindow* window = open();
        pickFromList(window->findChild<QComboBox*>(u"TradeOffs_UpAxis"_s), u"Peak solar gain"_s);
        QTest::mouseClick(window->findChild<QCheckBox*>(u"TradeOffs_FrontOfAll"_s), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QCheckBox*>(u"TradeOffs_NearMissesOnly"_s), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QCheckBox*>(u"TradeOffs_Descending"_s), Qt::LeftButton);
        delete window;
        window = open();
        QCOMPARE(window->findChild<QComboBox*>(u"TradeOffs_UpAxis"_s)->currentText(), u"Peak solar gain"_s);
        QVERIFY(window->findChild<QCheckBox*>(u"TradeOffs_FrontOfAll"_s)->isChecked());
        QVERIFY(window->findChild<QCheckBox*>(u"TradeOffs_NearMissesOnly"_s)->isChecked());
        QVERIFY(window->findChild<QCheckBox*>(u"TradeOffs_Descending"_s)->isChecked());
        QCOMPARE(shownOptions(table(window)), QStringList{u"Option 28"_s});
        QVERIFY(window->findChild<QLabel*>(u"TradeOffs_Summary"_s)->text().endsWith(u"among all 37."_s));
    }

    void theFocusIsRingedAsInTheMainWindow()
    {
        TradeOffsWindow* window = open();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* ring = window->findChild<FocusRing*>();
        QVERIFY(ring);
        for (QWidget* control : {static_cast<QWidget*>(table(window)),
                                 static_cast<QWidget*>(window->findChild<QComboBox*>(u"TradeOffs_UpAxis"_s)),
                                 static_cast<QWidget*>(window->findChild<QDoubleSpinBox*>(u"TradeOffs_Within"_s)),
                                 static_cast<QWidget*>(window->findChild<QCheckBox*>(u"TradeOffs_FrontOfAll"_s))}) {
            control->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY2(ring->isVisible(), qPrintable(control->objectName()));
            const QRect around(control->mapTo(window, QPoint()), control->size());
            QCOMPARE(ring->geometry(),
                     around.adjusted(-FocusRing::Width, -FocusRing::Width, FocusRing::Width, FocusRing::Width));
        }
        // It follows its control when the window is laid out anew.
        window->resize(window->width() - 40, window->height() - 40);
        QWidget* check = window->findChild<QCheckBox*>(u"TradeOffs_FrontOfAll"_s);
        QTRY_COMPARE(ring->geometry().topLeft(), check->mapTo(window, QPoint(-FocusRing::Width, -FocusRing::Width)));
    }

    void exportsSuggestANameAndAddTheExtension()
    {
        QTemporaryDir dir;
        TradeOffsWindow* window = open();
        QString suggested;
        exportTo(window, u"TradeOffs_ExportTable"_s, dir.filePath(u"first.csv"_s), &suggested);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(suggested, QDir(documents).filePath(u"trade-offs South West.csv"_s));
        // The folder of the last export, and the extension of the type asked.
        exportTo(window, u"TradeOffs_ExportPng"_s, dir.filePath(u"second"_s), &suggested);
        QCOMPARE(suggested, dir.filePath(u"trade-offs South West.png"_s));
        QVERIFY(!QImage(dir.filePath(u"second.png"_s)).isNull());
        exportTo(window, u"TradeOffs_ExportSvg"_s, dir.filePath(u"third"_s), &suggested);
        QCOMPARE(suggested, dir.filePath(u"trade-offs South West.svg"_s));
        QVERIFY(QFile::exists(dir.filePath(u"third.svg"_s)));
        // A name with an extension of its own keeps it.
        exportTo(window, u"TradeOffs_ExportTable"_s, dir.filePath(u"fourth.txt"_s));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList({u"first.csv"_s, u"fourth.txt"_s, u"second.png"_s, u"third.svg"_s}));
    }

    void exportedDrawingsStandAlone()
    {
        QTemporaryDir dir;
        TradeOffsWindow* window = open();
        auto* chart = window->findChild<TradeOffsChart*>(u"TradeOffs_Chart"_s);
        exportTo(window, u"TradeOffs_ExportPng"_s, dir.filePath(u"unselected.png"_s));
        clickRowOf(table(window), 12);
        QCOMPARE(chart->highlightedOption(), std::optional<int>(12));
        exportTo(window, u"TradeOffs_ExportPng"_s, dir.filePath(u"selected.png"_s));
        exportTo(window, u"TradeOffs_ExportSvg"_s, dir.filePath(u"chart.svg"_s));
        // The selection stays on screen but is left out of the files.
        QCOMPARE(chart->highlightedOption(), std::optional<int>(12));
        QCOMPARE(QImage(dir.filePath(u"selected.png"_s)), QImage(dir.filePath(u"unselected.png"_s)));

        QFile file(dir.filePath(u"chart.svg"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        const QString ring = QApplication::palette().color(QPalette::Highlight).name();
        int hollow = 0;
        for (const QMap<QString, QString>& shape : drawnShapes(svg)) {
            const QString fill = shape.value(u"fill"_s, u"#000000"_s);
            QVERIFY2(fill == u"none"_s || shape.value(u"fill-opacity"_s, u"1"_s).toDouble() > 0,
                     "a shape filled with zero opacity");
            QVERIFY2(shape.value(u"stroke"_s) != ring, "the selection ring is drawn");
            hollow += shape.value(u"stroke"_s) == u"#8c8c8c"_s && fill == u"none"_s ? 1 : 0;
        }
        QVERIFY2(hollow >= 30, qPrintable(QString::number(hollow)));  // the 30 options that fail
        const QStringList texts = svgTexts(svg);
        QVERIFY2(texts.contains(u"Trade-offs, South West: façade cost against annual total, front of the options "
                                "that pass"_s),
                 qPrintable(texts.join(u" | "_s)));
        QVERIFY(texts.contains(u"Peak cooling ≤ 100 W/m² floor area; without shading devices"_s));
        QVERIFY(texts.contains(
            QLocale(QLocale::English, QLocale::UnitedKingdom).toString(QDate::currentDate(), u"d MMMM yyyy"_s)));
        // The options that pass (8, 9, 12, 30, 33, 37) and the near miss (28)
        // are labelled; so is the front.
        for (int option : {8, 9, 12, 28, 30, 33, 37})
            QVERIFY2(texts.contains(QString::number(option)), qPrintable(QString::number(option)));
    }

    void opensBesideTheMainWindowWhenTheScreenHasRoom()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        host->setGeometry(QRect(area.topLeft() + QPoint(0, 30), QSize(area.width() / 5, area.height() / 2)));
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        TradeOffsWindow* window = open();
        QVERIFY(!window->frameGeometry().intersects(host->frameGeometry()));
        QVERIFY(area.contains(window->frameGeometry()));
        QCOMPARE(window->frameGeometry().top(), host->frameGeometry().top());
    }

    void closingTheHostClosesTheWindow()
    {
        QPointer<TradeOffsWindow> window = open();
        QVERIFY(window);
        delete host;
        host = nullptr;
        QVERIFY(!window);
    }
};

QTEST_MAIN(TradeOffsWindowTest)
#include "TradeOffsWindowTest.moc"
