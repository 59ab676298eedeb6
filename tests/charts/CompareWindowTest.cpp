// The compare window over a stand-in for the main window, driven by the
// names of its controls; the expected figures are read from the dataset's
// tables here.
#include "CompareFixture.h"

using namespace compare_test;

// Exercises the Compare window end to end: each test opens it with open(), fills the host's
// shortlist through the picker or with host->shortlist(), then reads labels, table rows, chart
// series or exported files back. Controls are found by object name, so renaming one in the window
// breaks the lookups here. Most expected figures are worked out from host->dataset() at SouthWest,
// the orientation in force until a test changes host->inputs and calls runFilter(). Two settings
// outlive a single window, the application palette and the save dialog's answer, and the tests
// that change them put them back.
class CompareWindowTest : public CompareFixture {
    Q_OBJECT

private slots:
    // Walks the summary through its three states: empty, one option, and two, where the comparison
    // starts. The label is looked up once and read after each addition, so the window has to
    // update that same label rather than replace it.
    void withFewerThanTwoOptionsItSaysWhatToDo()
    {
        CompareWindow* window = open();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Compare"_s);
        auto* summary = control<QLabel>(window, u"Compare_Summary"_s);
        QVERIFY2(summary->text().contains(u"Pick an option above and press Add"_s), qPrintable(summary->text()));
        QVERIFY(summary->text().contains(u"Ctrl+D"_s));
        QCOMPARE(table(window)->model()->columnCount(), 0);
        addWithPicker(window, 12);
        QVERIFY(summary->text().startsWith(u"The shortlist holds 1 of the two to eight"_s));
        addWithPicker(window, 3);
        QVERIFY2(summary->text().startsWith(u"South West: 2 options side by side"_s), qPrintable(summary->text()));
        // Asking for the window again while it is open must bring back the existing one, not add a
        // second.
        showFollowing<CompareWindow>(*host);
        QCOMPARE(visibleWindowCount(u"Compare"_s), 1);
    }

    // Columns follow the order of adding, not the option numbers: 12, 3, 30 stays in that order,
    // and removing 3 closes the gap without reordering the rest.
    void thePickerAddsAndRemovesThroughTheProject()
    {
        CompareWindow* window = open();
        addWithPicker(window, 12);
        addWithPicker(window, 3);
        addWithPicker(window, 30);
        QCOMPARE(shortlistOf(*host), QList<int>({12, 3, 30}));
        QCOMPARE(headings(table(window)), QStringList({u"Option 12"_s, u"Option 3"_s, u"Option 30"_s}));
        QCOMPARE(rowTexts(table(window), u"Name"_s).at(1), QString::fromStdString(host->dataset().optionName(3)));
        // Remove acts on the option the picker shows, and after the last addition that is 30, so 3
        // has to be picked first.
        pick(window, 3);
        QTest::mouseClick(control<QPushButton>(window, u"Compare_Remove"_s), Qt::LeftButton);
        QCOMPARE(shortlistOf(*host), QList<int>({12, 30}));
        QCOMPARE(headings(table(window)), QStringList({u"Option 12"_s, u"Option 30"_s}));
        // A column made current picks its option, for Remove.
        table(window)->setCurrentIndex(table(window)->model()->index(0, 1));
        // With 3 gone the columns are 12 and 30, so column 1 is option 30. The picker was last set
        // to 3, which shows that the move came from the table.
        QCOMPARE(control<QComboBox>(window, u"Compare_Picker"_s)->currentData().toInt(), 30);
    }

    // Each option's glazing type and shading, as the dataset gives them.
    void eachOptionsGlazingTypeAndShadingAreShown()
    {
        CompareWindow* window = open();
        // The numbers are deliberately out of order; the expected lists below are built in the
        // same sequence because row texts come back in column order.
        host->shortlist({28, 15, 5});
        const FacadeDataset& d = host->dataset();
        QStringList glazing, shading;
        for (int option : {28, 15, 5}) {
            // The expected name is trimmed, so the table has to show it without padding at either
            // end.
            glazing << QString::fromStdString(d.glazingTypeName(option)).trimmed();
            shading << (d.GlzShding(option) == WithShading ? u"with a shading device"_s : u"without"_s);
        }
        QCOMPARE(rowTexts(table(window), u"Glazing type"_s), glazing);
        QCOMPARE(rowTexts(table(window), u"Shading"_s), shading);
        // Makes sure the three options cover both shading texts; if the data changed so that all
        // were alike, the comparison above would prove much less.
        QVERIFY(shading.contains(u"without"_s) && shading.contains(u"with a shading device"_s));
    }

    // Builds the expected text of four rows from one peak cooling value per option, then compares
    // them column by column. Option 5 is the benchmark of the difference row, and 100 is the
    // threshold before any filter run changes it.
    void figuresAreTheDatasetsWithTheBestMarkedAndTheShortfalls()
    {
        CompareWindow* window = open();
        const std::vector<int> options = {28, 15, 5, 8};
        host->shortlist({28, 15, 5, 8});
        const FacadeDataset& d = host->dataset();
        QTableView* t = table(window);
        // Starts above any real load, so the first option replaces it. The minimum is over the
        // four shortlisted options, not the whole dataset, because the star marks the best of the
        // shortlist.
        double lowest = 1e300;
        for (int option : options)
            lowest = std::min(lowest, d.PeakCooling(option, SouthWest));
        QStringList cooling, difference, threshold, criteria;
        for (int option : options) {
            const double value = d.PeakCooling(option, SouthWest);
            // Exact equality is sound here because lowest came from the same call with the same
            // arguments. Options that tie for lowest would each be expected to carry the star.
            cooling << (value == lowest ? u"★ "_s : QString()) + oneDecimal(value);
            const double change = value - d.PeakCooling(5, SouthWest);
            // Only a rise gets an explicit plus sign; the benchmark's own column holds a word
            // instead of a zero difference.
            difference << (option == 5 ? u"benchmark"_s : (change > 0 ? u"+"_s : QString()) + oneDecimal(change));
            // The limit itself passes, since only values above 100 fail: 105.1 gives "fails by
            // 5.1", while exactly 100 would give "passes".
            threshold << (value > 100 ? u"fails by "_s + oneDecimal(value - 100) : u"passes"_s);
            QStringList failed;
            if (value > 100)
                failed << u"peak cooling"_s;
            // Shading is appended after peak cooling, and the joined text keeps that order, so
            // option 15 reads "fails: peak cooling, shading".
            if (d.GlzShding(option) == WithShading)
                failed << u"shading"_s;
            criteria << (failed.isEmpty() ? u"passes"_s : u"fails: "_s + failed.join(u", "_s));
        }
        QCOMPARE(rowTexts(t, u"Peak cooling (W/m² floor area)"_s), cooling);
        QCOMPARE(rowTexts(t, u"   Peak cooling: difference to Option 5"_s), difference);
        QCOMPARE(rowTexts(t, u"   Peak cooling: threshold at most 100"_s), threshold);
        // As the trade-offs window words their failures: option 28 at
        // 105.1, option 15 at 107.4 and with a shading device.
        QCOMPARE(threshold.mid(0, 2), QStringList({u"fails by 5.1"_s, u"fails by 7.4"_s}));
        // Fixed wording for one and for two failures, so the check does not rest solely on text
        // assembled by the loop above.
        QCOMPARE(criteria.mid(0, 2), QStringList({u"fails: peak cooling"_s, u"fails: peak cooling, shading"_s}));
        QCOMPARE(rowTexts(t, u"Main window's criteria"_s), criteria);
        // Checks one text per shortlisted option, without comparing the costs themselves.
        QCOMPARE(rowTexts(t, u"Façade cost (£/m² façade area)"_s).size(), 4);
        // The best is marked in words as well as by its star.
        const int coolingRow = rowNamed(t, u"Peak cooling (W/m² floor area)"_s);
        for (int column = 0; column < 4; ++column) {
            const QModelIndex cell = t->model()->index(coolingRow, column);
            // Compares two booleans, so it fails both when a starred cell lacks the words and when
            // an unstarred cell has them.
            QCOMPARE(cell.data(Qt::AccessibleTextRole).toString().endsWith(u"best of the shortlist"_s),
                     cell.data().toString().startsWith(u"★"_s));
        }
        // Every criterion in use has its row.
        for (const Criterion& figure : criteriaInUse(d))
            QVERIFY2(rowNamed(t, QString::fromUtf8(figure.label) + u" ("_s
                                     + QString::fromStdString(criterionUnit(figure, d)) + u')')
                         >= 0,
                     figure.label.data());
    }

    // Changed inputs must have no effect until the filter runs. The test then covers a run with a
    // readable orientation and one with an unreadable one, where the window keeps the last good
    // figures.
    void followsTheMainWindowsFilterRuns()
    {
        CompareWindow* window = open();
        host->shortlist({28, 8});
        host->inputs.orientationText = "North";
        host->inputs.threshold(CriterionId::PeakCooling).text = "200";
        // The threshold is already 200 in the inputs, but no run has happened, so the row still
        // has to be headed with 100.
        QCOMPARE(rowTexts(table(window), u"   Peak cooling: threshold at most 100"_s).size(), 2);
        host->runFilter();
        QVERIFY(control<QLabel>(window, u"Compare_Summary"_s)->text().startsWith(u"North:"_s));
        // Orientation 1 is North. Option 28 is expected to have the star when it is lower than
        // option 8 or equal to it.
        QCOMPARE(rowTexts(table(window), u"Peak cooling (W/m² floor area)"_s).at(0),
                 oneDecimal(host->dataset().PeakCooling(28, 1))
                     .prepend(host->dataset().PeakCooling(28, 1) <= host->dataset().PeakCooling(8, 1) ? u"★ "_s
                                                                                                      : QString()));
        QCOMPARE(rowTexts(table(window), u"   Peak cooling: threshold at most 200"_s),
                 QStringList({u"passes"_s, u"passes"_s}));
        host->inputs.orientationText = "Sideways";
        host->runFilter();
        const QString refused = control<QLabel>(window, u"Compare_Summary"_s)->text();
        QVERIFY2(refused.startsWith(u"\"Sideways\" is not one"_s), qPrintable(refused));
        // A refused orientation changes the summary but leaves the table in place, so the text has
        // to say which orientation those figures belong to.
        QVERIFY(refused.endsWith(u"The figures below are at North, the last one read."_s));
        // An option added meanwhile joins at that orientation.
        addWithPicker(window, 3);
        QCOMPARE(headings(table(window)), QStringList({u"Option 28"_s, u"Option 8"_s, u"Option 3"_s}));
        // Checks only the end of the cell, because option 3 may or may not take the star on
        // joining; the orientation is still 1, North.
        QVERIFY(rowTexts(table(window), u"Peak cooling (W/m² floor area)"_s)
                    .at(2)
                    .endsWith(oneDecimal(host->dataset().PeakCooling(3, 1))));
    }

    void eachCriterionAcrossTheEightOrientations()
    {
        CompareWindow* window = open();
        host->shortlist({12, 3});
        const FacadeDataset& d = host->dataset();
        QStringList charted;
        for (QChartView* view : control<QWidget>(window, u"Compare_Orientations"_s)->findChildren<QChartView*>())
            charted << view->objectName();
        // The comparison is exact in content and order, so an extra, absent or reordered chart
        // fails it.
        QCOMPARE(charted,
                 QStringList({u"Compare_Orientations_peak-heating"_s, u"Compare_Orientations_peak-cooling"_s,
                              u"Compare_Orientations_peak-solar"_s, u"Compare_Orientations_annual-heating"_s,
                              u"Compare_Orientations_annual-cooling"_s, u"Compare_Orientations_annual-total"_s}));
        QChart* heating = control<QChartView>(window, u"Compare_Orientations_annual-heating"_s)->chart();
        QCOMPARE(heating->series().size(), 2);
        for (int option : {12, 3}) {
            QLineSeries* line = seriesNamed(heating, u"Option "_s + QString::number(option));
            QVERIFY(line);
            QList<QPointF> expected;
            // The x value is the orientation's number from 1 to 8 and the y value is the dataset's
            // figure unscaled, unlike the radar's 0 to 1.
            for (int orientation = 1; orientation <= 8; ++orientation)
                expected << QPointF(orientation, d.AnnualHeating(option, orientation));
            QCOMPARE(line->points(), expected);
        }
        // Two options' lines differ in more than colour.
        QVERIFY(seriesNamed(heating, u"Option 12"_s)->pen().style()
                != seriesNamed(heating, u"Option 3"_s)->pen().style());
    }

    // Each axis runs from the dataset's worst at the orientation (centre) to
    // its best (rim), over all its options and not only those shortlisted.
    void theRadarScalesEachAxisBetweenTheDatasetsWorstAndBest()
    {
        const FacadeDataset& d = host->dataset();
        // Zero means that none has been chosen yet, so the first option fills both places and
        // later ones replace it only when strictly cooler or warmer.
        int coolest = 0, warmest = 0;
        for (int option : d.optionNumbers()) {
            if (!coolest || d.PeakCooling(option, SouthWest) < d.PeakCooling(coolest, SouthWest))
                coolest = option;
            if (!warmest || d.PeakCooling(option, SouthWest) > d.PeakCooling(warmest, SouthWest))
                warmest = option;
        }
        // The third option has to be distinct from the extremes to test the scale between its
        // ends: 20 normally, or 21 when 20 is itself one of them.
        const int middle = coolest == 20 || warmest == 20 ? 21 : 20;
        CompareWindow* window = open();
        host->shortlist({coolest, warmest, middle});
        QChart* radar = control<QChartView>(window, u"Compare_Radar"_s)->chart();
        QCategoryAxis* around = nullptr;
        // A polar chart has a radial axis as well as the one around it; the cast picks out the
        // category axis, which carries the criteria's labels.
        for (QAbstractAxis* axis : radar->axes()) {
            if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
                around = categories;
        }
        QVERIFY(around);
        QCOMPARE(around->categoriesLabels().size(), 8);  // every ranking criterion
        const double at = around->endValue(u"Peak cooling"_s);
        // Finds the option's height on the peak cooling axis by matching x exactly with that
        // label's position. The fallback of -1 lies outside the 0 to 1 scale, so a line with no
        // point there fails the comparisons.
        const auto onAxis = [&](int option) {
            for (const QPointF& point : seriesNamed(radar, u"Option "_s + QString::number(option))->points()) {
                if (point.x() == at)
                    return point.y();
            }
            return -1.0;
        };
        QCOMPARE(onAxis(coolest), 1.0);
        QCOMPARE(onAxis(warmest), 0.0);
        // Lower cooling is better, so the distance is measured down from the warmest. With a
        // warmest of 120 and a coolest of 40, a middle value of 100 would sit at (120 - 100) /
        // (120 - 40) = 0.25.
        const double expected = (d.PeakCooling(warmest, SouthWest) - d.PeakCooling(middle, SouthWest))
                                / (d.PeakCooling(warmest, SouthWest) - d.PeakCooling(coolest, SouthWest));
        QCOMPARE(onAxis(middle), expected);
        // Each line closes on its first point.
        const QList<QPointF> line = seriesNamed(radar, u"Option "_s + QString::number(middle))->points();
        // Eight criteria give eight points, and the ninth repeats the first to close the outline.
        QCOMPARE(line.size(), 9);
        QCOMPARE(line.first().y(), line.last().y());
    }

    // Saves the table as CSV and the radar as PNG and SVG, then reads the files back. Each answer
    // for the save dialog has to be set before the click that asks for it.
    void exportsTheTableAndThePageShown()
    {
        CompareWindow* window = open();
        host->shortlist({28, 8});
        QTemporaryDir folder;
        const QString csvPath = folder.filePath(u"shortlist.csv"_s);
        SaveFileDialog::setNextAnswer([&](const QString&, const QString&, const QString&) { return csvPath; });
        QTest::mouseClick(control<QPushButton>(window, u"Compare_ExportTable"_s), Qt::LeftButton);
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n');
        QCOMPARE(lines.at(0), u"Shortlist compared at South West"_s);
        // The list of options contains a comma, so it has to be quoted to stay a single CSV field.
        QCOMPARE(lines.at(1), u"\"Option 28, Option 8\""_s);
        QCOMPARE(lines.at(3), u"criterion,Option 28,Option 8"_s);
        QVERIFY(lines.contains(u"Verdict,Maybe,Maybe"_s));
        const FacadeDataset& d = host->dataset();
        // In the file the best figure is marked with the word "(best)" after it, not with the star
        // used in the table.
        const bool eightIsBest = d.PeakCooling(8, SouthWest) < d.PeakCooling(28, SouthWest);
        QVERIFY(lines.contains(u"Peak cooling (W/m² floor area),"_s + oneDecimal(d.PeakCooling(28, SouthWest))
                               + (eightIsBest ? QString() : u" (best)"_s) + u','
                               + oneDecimal(d.PeakCooling(8, SouthWest)) + (eightIsBest ? u" (best)"_s : QString())));

        // The picture exports take the page in view, so the radar page, index 2, has to be current
        // before either button is clicked.
        control<QTabWidget>(window, u"Compare_Pages"_s)->setCurrentIndex(2);
        const QString pngPath = folder.filePath(u"radar.png"_s);
        SaveFileDialog::setNextAnswer([&](const QString&, const QString&, const QString&) { return pngPath; });
        QTest::mouseClick(control<QPushButton>(window, u"Compare_ExportPng"_s), Qt::LeftButton);
        const QImage picture(pngPath);
        // QImage is null when the file is absent or cannot be decoded, so this covers both the
        // writing and the format.
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() >= control<QChartView>(window, u"Compare_Radar"_s)->width());
        const QString svgPath = folder.filePath(u"radar.svg"_s);
        SaveFileDialog::setNextAnswer([&](const QString&, const QString&, const QString&) { return svgPath; });
        QTest::mouseClick(control<QPushButton>(window, u"Compare_ExportSvg"_s), Qt::LeftButton);
        // Clears the answer, because the lambda holds a reference to a local path that is gone
        // once this test returns.
        SaveFileDialog::setNextAnswer(nullptr);
        QFile svg(svgPath);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray drawing = svg.readAll();
        QVERIFY(drawing.contains("<title>Shortlist compared at South West</title>"));
        QVERIFY(drawing.contains("Peak cooling"));
    }

    void everyControlHasANameAndEscapeCloses()
    {
        CompareWindow* window = open();
        host->shortlist({12, 3});
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // Skips what the keyboard cannot land on. isVisibleTo() judges visibility relative to
            // the window, so controls on tab pages not in front are left out too.
            if (!widget->isVisibleTo(window) || widget->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(
                accessible && !accessible->text(QAccessible::Name).isEmpty(),
                qPrintable(QString::fromLatin1(widget->metaObject()->className()) + u" "_s + widget->objectName()));
        }
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!visibleWindow(u"Compare"_s));
    }

    // Tab goes from the picker through the buttons and pages to the table
    // and each verdict in it.
    void theKeyboardReachesEveryControl()
    {
        CompareWindow* window = open();
        host->shortlist({8, 28});
        // Focus exists only in an active window. Without this wait focusWidget() could be null,
        // and the loop below dereferences it.
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        control<QComboBox>(window, u"Compare_Picker"_s)->setFocus();
        QStringList reached;
        for (int step = 0; step < 10; ++step) {
            // The name is recorded before Tab is pressed, so ten steps give the starting control
            // and the nine after it.
            reached << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The tab bar's name is the one Qt gives it inside a QTabWidget. The verdict editors
        // follow the shortlist's order, 8 then 28, and a new focusable control among these would
        // shift the list.
        QCOMPARE(reached,
                 QStringList({u"Compare_Picker"_s, u"Compare_Add"_s, u"Compare_Remove"_s, u"Compare_ExportTable"_s,
                              u"Compare_ExportPng"_s, u"Compare_ExportSvg"_s, u"qt_tabwidget_tabbar"_s,
                              u"Compare_Table"_s, u"Compare_Verdict_8"_s, u"Compare_Verdict_28"_s}));
    }

    void thePageLookedAtLastOpensAgain()
    {
        CompareWindow* window = open();
        control<QTabWidget>(window, u"Compare_Pages"_s)->setCurrentIndex(2);
        closeAllWindows();
        // The pointer is fetched again because the first window has been closed; the page index
        // has to be remembered somewhere that outlasts it.
        window = open();
        QCOMPARE(control<QTabWidget>(window, u"Compare_Pages"_s)->currentIndex(), 2);
    }

    // Opens the window under a dark palette, then switches back while it is open, covering both
    // the first drawing and a later change.
    void aDarkPaletteDarkensTheChartsAndTheirLines()
    {
        const QPalette light = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(20, 20, 20));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        CompareWindow* window = open();
        host->shortlist({12, 3});
        control<QTabWidget>(window, u"Compare_Pages"_s)->setCurrentIndex(2);
        auto* radar = control<QChartView>(window, u"Compare_Radar"_s);
        // The picture and the line's colour are both captured while the dark palette is in force,
        // since the next step takes it away.
        const QImage image = radar->grab().toImage();
        const QColor line = seriesNamed(radar->chart(), u"Option 12"_s)->pen().color();
        // Restored before the checks, because a failing QVERIFY returns at once and would leave
        // the later tests with a dark application.
        QApplication::setPalette(light);
        // Lightness runs from 0 to 255. The pixel near the corner samples the background, which
        // has to be dark, while the line has to be light enough to stand out from it.
        QVERIFY(image.pixelColor(5, 5).lightness() < 100);
        QVERIFY2(line.lightness() > 100, qPrintable(line.name()));
        // Back to the light palette while open, the lines darken again.
        QTRY_VERIFY(seriesNamed(radar->chart(), u"Option 12"_s)->pen().color().lightness() < 100);
        // Grabbed only after the wait above has seen the lines change, so the background is judged
        // once the window has taken up the light palette.
        QVERIFY(radar->grab().toImage().pixelColor(5, 5).lightness() > 200);
    }
};

// Supplies a main() that creates the application and runs the private slots in the order they are
// declared.
QTEST_MAIN(CompareWindowTest)
#include "CompareWindowTest.moc"
