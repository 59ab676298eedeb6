// The trade-offs window over a stand-in for the main window, driven by the
// names of its controls: what it shows and how it is used.
#include "TradeOffsFixture.h"

using namespace tradeoffs_test;

class TradeOffsWindowTest : public TradeOffsFixture {
    Q_OBJECT

private slots:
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
        // The counts fit together: 21 - 15 = 6 options fail on cooling and shading both, as do 16
        // - 10 = 6, so 21 + 10 = 31 are excluded and 6 of the 37 pass.
        QCOMPARE(window->findChild<QLabel*>(u"TradeOffs_Impact"_s)->text(),
                 u"Peak cooling excludes 21 options, the only failure of 15\n"
                 "Shading excludes 16 options, the only failure of 10"_s);
        QVERIFY(window->findChild<QLabel*>(u"TradeOffs_Summary"_s)->text().startsWith(u"South West: 6 of 37"_s));
        // Asking for the window again must bring up the open one; a second window would make the
        // count 2.
        showFollowing<TradeOffsWindow>(*host);
        QCOMPARE(visibleWindowCount(u"TradeOffs"_s), 1);
    }

    void followsEachFilterRunAndOnlyThose()
    {
        TradeOffsWindow* window = open();
        QTableView* t = table(window);
        host->inputs.threshold(CriterionId::PeakCooling).text = "200";
        // The inputs have changed but no filter has run, so the verdict still rests on the limit
        // of 100.
        QCOMPARE(cellOf(t, 28, 1), u"near miss"_s);
        // Another margin redraws from the inputs of the last run.
        window->findChild<QDoubleSpinBox*>(u"TradeOffs_Within"_s)->setValue(6);
        // Option 28 is 5.1 % over and so within the new margin of 6. Had the window read the
        // edited limit of 200, it would pass.
        QCOMPARE(cellOf(t, 28, 1), u"near miss"_s);
        host->runFilter();
        QCOMPARE(cellOf(t, 28, 1), u"passes"_s);
        // With the limit at 200 its cooling no longer counts against Option 16, and the shading
        // device is the one failure left.
        QCOMPARE(cellOf(t, 16, 2), u"Has a shading device"_s);
        // An orientation text the filter cannot read keeps the last figures.
        host->inputs.orientationText = "Sideways";
        host->runFilter();
        QVERIFY(window->findChild<QLabel*>(u"TradeOffs_Summary"_s)->text().contains(u"\"Sideways\" is not one"_s));
        QCOMPARE(cellOf(t, 28, 1), u"passes"_s);
        // Reopening reads the inputs again.
        host->inputs.orientationText = "South West";
        host->inputs.threshold(CriterionId::PeakCooling).text = "100";
        // t is still used after this call, so opening again has to refresh the same window instead
        // of building another.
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
        // Status sorts by verdict and not by spelling: Option 8, the lowest that passes, comes
        // first, although "fails" precedes "passes" in the alphabet. Turned round, Option 1 leads
        // the failing options, so among equals the lowest number stays on top in both directions.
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
        // The table starts sorted by option, so a first click on another heading begins ascending
        // and the second reverses it.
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
        // The first entry is current, so the index of the wanted entry is also the number of key
        // presses. findText gives -1 when it is missing; then no key is pressed and the next check
        // fails.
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
        // Entry 3 is the front, the same column 3 that other tests read with cellOf. Its name
        // holds the up axis and has to change with it.
        QCOMPARE(sortBy->itemText(3), u"Front of cost and peak solar gain"_s);
    }

    void nearMissesOnlyAndWithin()
    {
        TradeOffsWindow* window = open();
        QTableView* t = table(window);
        QTest::mouseClick(window->findChild<QCheckBox*>(u"TradeOffs_NearMissesOnly"_s), Qt::LeftButton);
        QCOMPARE(shownOptions(t), QStringList{u"Option 28"_s});
        auto* within = window->findChild<QDoubleSpinBox*>(u"TradeOffs_Within"_s);
        // Selecting the old text makes the typed digits replace it, and Enter commits the value.
        within->selectAll();
        QTest::keyClicks(within, u"20"_s);
        QTest::keyClick(within, Qt::Key_Enter);
        // At 20 % Option 3 joins. Option 15, just 7.4 % over, stays out because it also has a
        // shading device, which the margin does not excuse.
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
        // The rows are still in option order, so one row down from 12 is 13.
        QCOMPARE(chart->highlightedOption(), std::optional<int>(13));
        // A click on a point selects its row.
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->optionPosition(37));
        QCOMPARE(window->selectedOption(), std::optional<int>(37));
        QCOMPARE(chart->highlightedOption(), std::optional<int>(37));
    }

    void hoveringAPointNamesItsOptionAndWhatBeatsIt()
    {
        TradeOffsWindow* window = open();
        // Option 15 fails, so it is compared with the others only when the front is taken over all
        // options; the text about what beats it depends on that.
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
        // The tooltip may come a moment after the mouse move, so this waits for it.
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(described));
    }

    // Every option's point is drawn where the chart says it lies, in the
    // colour of its verdict: the centre of each passing point is blue, the
    // near miss's orange (failing points are hollow and grey).
    void eachPointShowsInTheColourOfItsVerdict()
    {
        TradeOffsWindow* window = open();
        auto* chart = window->findChild<TradeOffsChart*>(u"TradeOffs_Chart"_s);
        const QImage seen = chart->viewport()->grab().toImage();
        // Each colour channel may be off by 8, which leaves room for blending at the point: a red
        // of 31 accepts 23 to 39.
        const auto shows = [&](int option, const QColor& colour) {
            // Positions are in logical units and the image in device pixels. At a ratio of 2, a
            // point at (100, 50) is read at (200, 100).
            const QColor centre = seen.pixelColor(chart->optionPosition(option) * seen.devicePixelRatio());
            return qAbs(centre.red() - colour.red()) <= 8 && qAbs(centre.green() - colour.green()) <= 8
                   && qAbs(centre.blue() - colour.blue()) <= 8;
        };
        for (int option : {8, 9, 12, 30, 33, 37})
            QVERIFY2(shows(option, QColor(31, 119, 180)), qPrintable(QString::number(option)));
        QVERIFY(shows(28, QColor(230, 120, 0)));
        // A failing point has no filled centre, so neither colour may be found there.
        QVERIFY(!shows(15, QColor(31, 119, 180)) && !shows(15, QColor(230, 120, 0)));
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
        // Option 6 has the most daylight, as the sorting test shows, so no option can outdo it on
        // that side.
        QCOMPARE(cellOf(t, 6, 3), u"on the front"_s);
        // Option 1 comes first by cost, so Option 2 can beat it only by costing the same and
        // giving more daylight.
        QCOMPARE(cellOf(t, 1, 3), u"beaten by Option 2"_s);
    }

    void escapeClosesAndEveryControlHasAName()
    {
        TradeOffsWindow* window = open();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Left out are widgets that cannot take the focus, hidden ones, scroll bars and the
            // direct children of scroll areas, such as a table's viewport.
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(window)
                || control->inherits("QScrollBar") || qobject_cast<QAbstractScrollArea*>(control->parentWidget()))
                continue;
            const auto* button = qobject_cast<QAbstractButton*>(control);
            // A name may come from the widget itself or from a button's text. The inner parts of
            // spin boxes and combo boxes, and headers, are let through without one.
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
        // The light palette comes back before the first check, because a failing QVERIFY returns
        // at once and would leave the later tests dark.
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
        // With nothing ticked the command line gets the same arguments in both rounds, so the
        // front must stay the same while the summary changes from "that pass" to "all 37".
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
        // This drops the typical question that init filled in, so that only the row's own
        // conditions count.
        host->inputs = FilterInputs();
        host->inputs.orientationText = orientation.toStdString();
        for (const QString& threshold : thresholds) {
            // A threshold is cut at the equals sign: peak-cooling=100 gives the key peak-cooling
            // and the text 100.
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
        // The order matters: the window opens with the switch off, and the click at the end of
        // each round turns it for the next.
        for (const bool overAll : {false, true}) {
            std::vector<std::string> args =
                overAll ? std::vector<std::string>{"--orientation", host->inputs.orientationText}
                        : cliFlags(host->inputs);
            args.insert(args.end(), objectives.begin(), objectives.end());
            const QMap<int, QString> expected = cliFront(args);
            // cliFront returns an empty map when the command fails; without this check every
            // option would then be expected as "not compared".
            QVERIFY(!expected.isEmpty());
            QCOMPARE(window->findChild<QCheckBox*>(u"TradeOffs_FrontOfAll"_s)->isChecked(), overAll);
            for (int option = 1; option <= 37; ++option)
                QCOMPARE(cellOf(t, option, 3), expected.value(option, u"not compared"_s));
            const int onFront = int(expected.values().count(u"on the front"_s));
            // The summary words the set in three ways: all 37, a single passing option, or a
            // number of them, as in "the 6 that pass" for the typical question.
            const QString set = overAll                ? u"all 37"_s
                                : expected.size() == 1 ? u"the one that passes"_s
                                                       : u"the %1 that pass"_s.arg(expected.size());
            // The number fills %1 first, so the two-string arg then fills %2 and %3.
            QVERIFY2(label->text().endsWith(
                         u"; %1 on the front of cost and %2 among %3."_s.arg(onFront).arg(up.toLower(), set)),
                     qPrintable(label->text()));
            QTest::mouseClick(window->findChild<QCheckBox*>(u"TradeOffs_FrontOfAll"_s), Qt::LeftButton);
        }
    }

    void figuresAreRightAlignedWithTheCataloguesDecimals()
    {
        QTableView* t = table(open());
        // The decimals belong to the column: none for cost, one for heating and cooling, two for
        // daylight, so 62 is shown as 62.0.
        const QList<std::pair<QString, QString>> cells = {{u"Façade cost (£/m²)"_s, u"775"_s},
                                                          {u"Peak heating (W/m²)"_s, u"62.0"_s},
                                                          {u"Peak cooling (W/m²)"_s, u"105.1"_s},
                                                          {u"Daylight factor (%)"_s, u"4.51"_s}};
        for (const auto& [header, text] : cells) {
            const int column = columnNamed(t, header);
            QCOMPARE(cellOf(t, 28, column), text);
            const QModelIndex first = t->model()->index(0, column);
            // The role may also carry a vertical alignment, which the mask takes away.
            QCOMPARE(Qt::Alignment(first.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                     Qt::AlignRight);
        }
    }

    // A screen reader says "none" for an empty cell rather than nothing; the
    // option's cell names the option in its tooltip, in any sort.
    void cellsReadAloudAndTheOptionsTooltip()
    {
        QTableView* t = table(open());
        // Sorting by failures moves options off their first rows, so the rows are looked up below
        // and not worked out from the numbers.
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
        // The scroll range is known only after the resize has been laid out, hence the wait.
        QTRY_VERIFY(across->maximum() > 0);
        across->setValue(across->maximum());
        QVERIFY(frozen->isVisible());
        QStringList shown;
        for (int visual = 0; visual < t->model()->columnCount(); ++visual) {
            // Going by visual position lists the headings in the order they are seen, wherever the
            // columns lie in the model.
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
        // Option 12 passes and its row goes away, so table and chart must both let go of it.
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
        // Destroying the window, not just closing it, means the second one has to take its state
        // from what was saved.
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
        // A window that is not active gives its controls no keyboard focus, and the ring would not
        // show.
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* ring = window->findChild<FocusRing*>();
        QVERIFY(ring);
        // The casts give the list one element type, which the loop needs.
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
        // This check box was the last to be focused in the loop, so the ring belongs to it.
        QWidget* check = window->findChild<QCheckBox*>(u"TradeOffs_FrontOfAll"_s);
        QTRY_COMPARE(ring->geometry().topLeft(), check->mapTo(window, QPoint(-FocusRing::Width, -FocusRing::Width)));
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
        // cleanup deletes host after the test; null makes that a step without effect.
        host = nullptr;
        // The pointer empties itself when the window is destroyed, and no event loop runs in
        // between, so the host must take the window with it at once.
        QVERIFY(!window);
    }
};

// The class is declared in a source file, so its moc output has to be included below, after the
// class is complete.
QTEST_MAIN(TradeOffsWindowTest)
#include "TradeOffsWindowTest.moc"
