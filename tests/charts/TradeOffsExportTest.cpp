// The trade-offs window's exports: CSV, PNG and SVG as saved, the names
// suggested, and a failed or refused export.
#include "TradeOffsFixture.h"

using namespace tradeoffs_test;

// Presses the window's three export buttons and reads back the files they wrote. Each test makes
// its own temporary folder and opens the window; exportTo then answers the save dialog with a path
// and returns the caption and filter asked for, while captureMessage tells whether a message was
// shown. The fixture's init clears the settings before each test, so no last folder or switch
// carries over. Expected texts and figures rest on its typical question: South West, peak cooling
// at most 100, no shading devices.
class TradeOffsExportTest : public TradeOffsFixture {
    Q_OBJECT

private slots:
    void exportsTableAndChart()
    {
        QTemporaryDir dir;
        TradeOffsWindow* window = open();
        // The table export follows the rows on show, so with this switch on a single option, 28,
        // is written.
        QTest::mouseClick(window->findChild<QCheckBox*>(u"TradeOffs_NearMissesOnly"_s), Qt::LeftButton);
        QCOMPARE(exportTo(window, u"TradeOffs_ExportTable"_s, dir.filePath(u"table.csv"_s)),
                 QStringList({u"Export Table"_s, u"CSV files (*.csv)"_s}));
        QFile csv(dir.filePath(u"table.csv"_s));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n');
        // Two lines that each end in a newline split into three parts: the header, Option 28 and
        // the empty string after the last newline.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"option,entry,name,status,failures,front,cost (£/m² façade area),"
                           "peak_heating (W/m² floor area),peak_cooling (W/m² floor area),peak_solar (W/m² floor area),"
                           "annual_heating (kWh/m² floor area),annual_cooling (kWh/m² floor area),"
                           "annual_total (kWh/m² floor area),daylight_factor (%)"_s);
        // The name holds a semicolon and comes in quotes; the failure text has none and stands
        // bare. The excess is measured against the limit: (105.1 - 100) / 100 is 5.1 %.
        QVERIFY2(lines[1].startsWith(u"28,Option 28,\"3850mm Height NDSF; Colour Laminated Outer\",near miss,"
                                     "Peak cooling 105.1 > 100 (+5.1 %),"_s),
                 qPrintable(lines[1]));
        // Option 28 fails a condition, so it takes no part in the front of the options that pass.
        // Figures are written without padding, 62 where the table shows 62.0, and the annual total
        // is the sum of its parts: 1.4 + 70.3 = 71.7.
        QVERIFY2(lines[1].endsWith(u",not compared,775,62,105.1,121.9,1.4,70.3,71.7,4.51"_s), qPrintable(lines[1]));
        QCOMPARE(lines[2], QString());
        QCOMPARE(exportTo(window, u"TradeOffs_ExportPng"_s, dir.filePath(u"chart.png"_s)),
                 QStringList({u"Export Chart"_s, u"PNG pictures (*.png)"_s}));
        const QImage png(dir.filePath(u"chart.png"_s));
        // The chart as on screen, below its title lines.
        const QSize chartSize = window->findChild<TradeOffsChart*>(u"TradeOffs_Chart"_s)->viewport()->size();
        // The width is compared in pixels with the viewport's own size, so the picture must be
        // drawn unscaled.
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
        // Making a device node takes a privilege on Linux; without it mknod returns -1 and the
        // test stops here.
        QCOMPARE(mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
        const QString fifo = dir.filePath(u"fifo.csv"_s);
        // Opening a pipe for writing normally waits until someone reads from it, so an export that
        // opened it before checking its type would hang here.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString link = dir.filePath(u"link.csv"_s);
        // The target is relative and is resolved from the link's own folder, so the link leads to
        // the device above.
        QVERIFY(QFile::link(u"full"_s, link));
        TradeOffsWindow* window = open();
        for (const QString& path : {full, fifo, link}) {
            for (const QString& button :
                 {u"TradeOffs_ExportTable"_s, u"TradeOffs_ExportPng"_s, u"TradeOffs_ExportSvg"_s}) {
                const ShownMessage message = captureMessage([&] { exportTo(window, button, path); });
                QCOMPARE(message.title, u"Error Message"_s);
                // The message names the path that was asked for, so for the link it is the link
                // and not the device behind it.
                QCOMPARE(message.text, u"Could not save \"%1\": it is not a regular file (a device, a pipe or a "
                                       "socket)."_s.arg(path));
            }
        }
        struct stat node {};
        // Nine attempts have gone by. A save that put a new file in place by renaming would have
        // turned these entries into regular files.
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
        // Owner-only access differs from the 0644 a new file gets under the common umask of 022,
        // so a file replaced by a fresh one would show.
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
        // st_mode also carries the file type; the mask leaves the permission bits.
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
        // Hidden and system entries are listed as well, so a leftover temporary file would be
        // seen.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{u"link.csv"_s, u"table.csv"_s}));
    }

    void exportsSuggestANameAndAddTheExtension()
    {
        QTemporaryDir dir;
        TradeOffsWindow* window = open();
        QString suggested;
        exportTo(window, u"TradeOffs_ExportTable"_s, dir.filePath(u"first.csv"_s), &suggested);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // With the settings cleared there is no last export to go by, so the documents folder is
        // suggested; the orientation becomes part of the name.
        QCOMPARE(suggested, QDir(documents).filePath(u"trade-offs South West.csv"_s));
        // The folder of the last export, and the extension of the type asked.
        exportTo(window, u"TradeOffs_ExportPng"_s, dir.filePath(u"second"_s), &suggested);
        QCOMPARE(suggested, dir.filePath(u"trade-offs South West.png"_s));
        // The path given was "second"; loading second.png shows both that the extension was added
        // and that the content is a picture.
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
        // The selection ring is recognised by the palette's highlight colour, in the #rrggbb form
        // that the drawing's attributes use.
        const QString ring = QApplication::palette().color(QPalette::Highlight).name();
        int hollow = 0;
        for (const QMap<QString, QString>& shape : drawnShapes(svg)) {
            // SVG fills a shape with black when no fill is given, so a missing attribute counts as
            // filled.
            const QString fill = shape.value(u"fill"_s, u"#000000"_s);
            QVERIFY2(fill == u"none"_s || shape.value(u"fill-opacity"_s, u"1"_s).toDouble() > 0,
                     "a shape filled with zero opacity");
            QVERIFY2(shape.value(u"stroke"_s) != ring, "the selection ring is drawn");
            hollow += shape.value(u"stroke"_s) == u"#8c8c8c"_s && fill == u"none"_s ? 1 : 0;
        }
        // Of 37 options 6 pass and 1 is a near miss, which leaves 30. The count is a lower bound,
        // so further grey outlines do no harm.
        QVERIFY2(hollow >= 30, qPrintable(QString::number(hollow)));  // the 30 options that fail
        const QStringList texts = svgTexts(svg);
        QVERIFY2(texts.contains(u"Trade-offs, South West: façade cost against annual total, front of the options "
                                "that pass"_s),
                 qPrintable(texts.join(u" | "_s)));
        QVERIFY(texts.contains(u"Peak cooling ≤ 100 W/m² floor area; without shading devices"_s));
        // The date is written in British English whatever the machine's locale, the day without a
        // leading zero.
        QVERIFY(texts.contains(
            QLocale(QLocale::English, QLocale::UnitedKingdom).toString(QDate::currentDate(), u"d MMMM yyyy"_s)));
        // The options that pass (8, 9, 12, 30, 33, 37) and the near miss (28)
        // are labelled; so is the front.
        for (int option : {8, 9, 12, 28, 30, 33, 37})
            QVERIFY2(texts.contains(QString::number(option)), qPrintable(QString::number(option)));
    }
};

QTEST_MAIN(TradeOffsExportTest)
#include "TradeOffsExportTest.moc"
