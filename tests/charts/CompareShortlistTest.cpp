// The Compare window's shortlist edited in place
#include "CompareFixture.h"

using namespace compare_test;

// The tests act through the widgets, as a user would, and then check both sides: what the project
// holds and what the window shows.
class CompareShortlistTest : public CompareFixture {
    Q_OBJECT

private slots:
    void aDuplicateAFullListOrAnAbsentOptionIsSaidInTheWarningBox()
    {
        CompareWindow* window = open();
        // Eight options fill the list, so the ninth is refused for want of room.
        host->shortlist({1, 2, 3, 4, 5, 6, 7, 8});
        const ShownMessage full = captureMessage([&] { addWithPicker(window, 9); });
        QCOMPARE(full.title, u"Error Message"_s);
        QCOMPARE(full.text, u"The shortlist holds 8 options, as many as it can. Remove one in the Compare window "
                            "before adding Option 9."_s);
        // The list is still full here, yet the message is about the duplicate: that reason comes
        // before the lack of room.
        const ShownMessage twice = captureMessage([&] { addWithPicker(window, 4); });
        QCOMPARE(twice.text, u"Option 4 is on the shortlist already."_s);
        const ShownMessage absent = captureMessage([&] {
            pick(window, 20);
            QTest::mouseClick(control<QPushButton>(window, u"Compare_Remove"_s), Qt::LeftButton);
        });
        QCOMPARE(absent.text, u"Option 20 is not on the shortlist."_s);
        // None of the three refusals changed the list or its order.
        QCOMPARE(shortlistOf(*host), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void verdictsAndNotesAreWrittenToTheProjectAndFollowIt()
    {
        CompareWindow* window = open();
        // Entries and table columns both follow this order: option 12 is entry 0 and column 0,
        // option 3 is entry 1 and column 1.
        host->shortlist({12, 3});
        auto* verdict = control<QComboBox>(window, u"Compare_Verdict_3"_s);
        // An option added without a verdict starts as Maybe.
        QCOMPARE(verdict->currentText(), u"Maybe"_s);
        pickFromList(verdict, u"Reject"_s);
        QCOMPARE(host->project().shortlist.entries().at(1).verdict, Verdict::Reject);
        QCOMPARE(host->project().shortlist.entries().at(0).verdict, Verdict::Maybe);

        QTableView* t = table(window);
        const int noteRow = rowNamed(t, u"Note"_s);
        // F2 edits the current cell, so the cell is made current first. The editor then exists as
        // a child of the table, which is how it is found below.
        t->setCurrentIndex(t->model()->index(noteRow, 0));
        QTest::keyClick(t, Qt::Key_F2);
        auto* editor = t->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, u"deep reveals"_s);
        // The item view commits an edit from its event loop.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(host->project().shortlist.entries().at(0).note, std::string("deep reveals"));

        // Edited elsewhere, the window shows it.
        host->editProject([](Project& project) {
            project.shortlist.setVerdict(3, Verdict::Keep);
            project.shortlist.setNote(3, "client likes it");
        });
        // This is the combo box found at the start of the test, so the window has to update it in
        // place; replacing it on a change would leave this pointer dangling.
        QCOMPARE(verdict->currentText(), u"Keep"_s);
        QCOMPARE(rowTexts(t, u"Note"_s), QStringList({u"deep reveals"_s, u"client likes it"_s}));
    }

    void verdictsNotesAndRemovalsAreStepsUndoneInTheWindow()
    {
        CompareWindow* window = open();
        host->shortlist({12, 3, 8});
        // Two steps go on the undo stack, the verdict and then the removal, and they are undone
        // below in the opposite order.
        pickFromList(control<QComboBox>(window, u"Compare_Verdict_3"_s), u"Keep"_s);
        pick(window, 12);
        QTest::mouseClick(control<QPushButton>(window, u"Compare_Remove"_s), Qt::LeftButton);
        // The row has one text per option column, so its size is the number of options compared.
        QCOMPARE(rowTexts(table(window), u"Name"_s).size(), 2);

        QUndoStack& steps = host->projectModel().undoStack();
        QCOMPARE(steps.undoText(), u"Remove Option 12"_s);
        steps.undo();
        // Undoing the removal puts option 12 back in its old place at the front, not at the end.
        QCOMPARE(shortlistOf(*host), QList<int>({12, 3, 8}));
        QCOMPARE(rowTexts(table(window), u"Name"_s).size(), 3);
        QCOMPARE(steps.undoText(), u"Verdict on Option 3"_s);
        steps.undo();
        QCOMPARE(control<QComboBox>(window, u"Compare_Verdict_3"_s)->currentText(), u"Maybe"_s);
        steps.redo();
        QCOMPARE(control<QComboBox>(window, u"Compare_Verdict_3"_s)->currentText(), u"Keep"_s);
    }

    // Options the dataset in use lacks stay on the shortlist, listed
    // greyed apart from those compared.
    void optionsNotInTheDatasetAreKeptAndListedApart()
    {
        CompareWindow* window = open();
        host->shortlist({12, 3, 8});
        const FacadeDataset builtIn = FacadeDataset::loaded();
        std::vector<OptionRecord> records;
        // Of the shortlisted 12, 3 and 8 only option 3 has no record here. Option 5 is in the
        // dataset but not on the shortlist, so it must not turn up in the table.
        for (int option : {5, 8, 12})
            records.push_back(builtIn.record(option));
        host->projectModel().useDataset(FacadeDataset::fromRecords(records, builtIn.glazingTypes(), 5),
                                        {u"/data/three.csv"_s, u"ab"_s});
        // The window is checked only after the filter has run again on the new dataset; the switch
        // back below takes the same two calls.
        host->runFilter();
        auto* missing = control<QLabel>(window, u"Compare_NotInDataset"_s);
        QVERIFY(missing->isVisible());
        QVERIFY(!missing->isEnabled());
        QCOMPARE(missing->text(), u"Option 3: not in this dataset"_s);
        // The columns keep the shortlist's order, 12 before 8, not the order of the records.
        QCOMPARE(rowTexts(table(window), u"Name"_s), QStringList({QString::fromStdString(builtIn.optionName(12)),
                                                                  QString::fromStdString(builtIn.optionName(8))}));
        QCOMPARE(shortlistOf(*host), QList<int>({12, 3, 8}));

        host->projectModel().useDataset(FacadeDataset::loaded(), {});
        host->runFilter();
        QVERIFY(!missing->isVisible());
        QCOMPARE(rowTexts(table(window), u"Name"_s).size(), 3);
    }

    // The project's notes are written in the window: typing edits the
    // project in one undoable step, and notes changed elsewhere show.
    void theProjectsNotesAreWrittenHere()
    {
        CompareWindow* window = open();
        auto* notes = control<QPlainTextEdit>(window, u"Compare_Notes"_s);
        // The notes sit on a tab page, and a widget on a hidden page is not visible and cannot
        // take the focus, so its page is brought up before any typing.
        control<QTabWidget>(window, u"Compare_Pages"_s)->setCurrentWidget(notes);
        QTRY_VERIFY(notes->isVisible());
        notes->setFocus();
        const int steps = host->projectModel().undoStack().count();
        QTest::keyClicks(notes, u"Client prefers bronze."_s);
        QCOMPARE(host->project().notes, std::string("Client prefers bronze."));
        // The 22 characters typed make one step, not 22, so the single undo below empties the
        // notes.
        QCOMPARE(host->projectModel().undoStack().count(), steps + 1);
        host->projectModel().undoStack().undo();
        QCOMPARE(notes->toPlainText(), QString());
        host->editProject([](Project& p) { p.notes = "Meeting 3: cost first."; });
        QCOMPARE(notes->toPlainText(), u"Meeting 3: cost first."_s);
    }

    // The trade-offs table offers the same as the main window's list: its
    // context menu item and Ctrl+D on the selected row.
    void theTradeOffsTableAddsItsSelectedOption()
    {
        showFollowing<TradeOffsWindow>(*host);
        auto* tradeOffs = qobject_cast<TradeOffsWindow*>(visibleWindow(u"TradeOffs"_s));
        QVERIFY(tradeOffs);
        // Qt fires a widget's shortcut only while its window is active, so without this and the
        // wait Ctrl+D could go unheard.
        QApplication::setActiveWindow(tradeOffs);
        QVERIFY(QTest::qWaitForWindowActive(tradeOffs));
        auto* tableView = tradeOffs->findChild<QTableView*>(u"TradeOffs_Table"_s);
        QAction* item = nullptr;
        // Searches the table's own actions because Qt::ActionsContextMenu builds the menu from
        // exactly those; an action held elsewhere would not appear in it.
        for (QAction* action : tableView->actions()) {
            if (action->objectName() == u"AddToShortlist"_s)
                item = action;
        }
        QVERIFY(item);
        QCOMPARE(item->text(), u"Add to &Shortlist"_s);
        QCOMPARE(tableView->contextMenuPolicy(), Qt::ActionsContextMenu);
        tradeOffs->selectOption(17);
        tableView->setFocus();
        QTest::keyClick(tableView, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(shortlistOf(*host), QList<int>({17}));
        // The row is still selected, so the second press tries to add option 17 again and is
        // refused.
        const ShownMessage again = captureMessage([&] { QTest::keyClick(tableView, Qt::Key_D, Qt::ControlModifier); });
        QCOMPARE(again.text, u"Option 17 is on the shortlist already."_s);
        // With no row selected the shortcut still answers, with a message instead of an addition.
        tableView->clearSelection();
        const ShownMessage none = captureMessage([&] { QTest::keyClick(tableView, Qt::Key_D, Qt::ControlModifier); });
        QCOMPARE(none.text, u"No facade option selected."_s);
    }
};

QTEST_MAIN(CompareShortlistTest)
#include "CompareShortlistTest.moc"
