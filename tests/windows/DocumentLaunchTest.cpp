// The four document commands hand files of the Data folder to the desktop,
// or to the program's own viewer when the desktop has none.
#include "GuiTestSupport.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "gui/main/DocumentLauncher.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

// Stands in for the desktop's opener and records what it was asked to open.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // Kept in call order with repeats, so a test can tell one opening from two of the same
    // document.
    QList<QUrl> urls;

public slots:
    // setUrlHandler finds this slot by its name "open", so it must stay a slot taking one QUrl.
    void open(const QUrl& url) { urls << url; }
};

// Runs the program's main window with a temporary folder as the current folder and a recorder in
// place of the desktop. The folder, the recorder and the application object last for the whole
// run, so init and cleanup put back what one test could leave for the next. Documents written by
// one test stay on disk, which is why tests that need a missing file remove it first.
class DocumentLaunchTest : public QObject {
    Q_OBJECT

private:
    // Becomes the current folder in initTestCase; its Data subfolder holds the documents.
    QTemporaryDir m_folder;
    QString m_previousFolder;
    OpenedUrls m_opened;
    ChartsCommands m_charts;
    // Declared after m_charts because its initializer uses that object and members are constructed
    // in declaration order.
    Application m_app{m_charts};
    MainWindow* form = nullptr;

    // Writes just a header line, enough where the file only has to exist. A failed QVERIFY leaves
    // this helper alone: the failure is recorded, but the calling test runs on.
    void addDocument(const QString& name)
    {
        QFile file(m_folder.filePath(QStringLiteral("Data/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("Data")));
        m_previousFolder = QDir::currentPath();
        // The commands look for Data under the current folder, so this has to happen before a test
        // triggers one.
        QVERIFY(QDir::setCurrent(m_folder.path()));
        // From here on QDesktopServices passes file URLs to m_opened instead of starting a real
        // application.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // QTemporaryDir deletes its folder when this object is destroyed, and Windows does not
        // remove a folder that is still a process's current one.
        QDir::setCurrent(m_previousFolder);
    }

    void init()
    {
        // The recorder is shared by all tests, so openings from an earlier test or data row would
        // otherwise be counted again.
        m_opened.urls.clear();
        form = m_app.showMainWindow();
    }

    void cleanup()
    {
        closeAllWindows();
        setFallbackViewer(nullptr);
        // An answer that was installed but not asked for, as in the missing document test, holds
        // references to that test's locals. It has to go before another test can reach it.
        DesktopOpener::setNextAnswer(nullptr);
    }

    // A private slot, but QTest does not run it as a test because it takes an argument and returns
    // a value.
    QString pathOf(const QString& document) const
    {
        return QDir(m_folder.path()).absoluteFilePath(QStringLiteral("Data/") + document);
    }

    void summaryReportOpensTheSelectedOption()
    {
        addDocument(QStringLiteral("Option 12.pdf"));
        pickFromList(form->Combo_Orientation, QStringLiteral("South West"));
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("ChkBox_PeakCooling")), Qt::LeftButton);
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("ChkBox_Shading")), Qt::LeftButton);
        // Button1 fills the list from the choices made above, so the orientation and both check
        // boxes have to be set first.
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->List1->count(), 6);
        // Rows count from zero: row 2 is the third of the six entries, and its text plus ".pdf" is
        // the file name expected below.
        QCOMPARE(form->List1->item(2)->text(), QStringLiteral("Option 12"));

        const QRect entry = form->List1->visualItemRect(form->List1->item(2));
        QTest::mouseClick(form->List1->viewport(), Qt::LeftButton, {}, entry.center());
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        // The second click shows that opening a document leaves the selection in place: the same
        // URL is recorded twice and row 2 stays selected.
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        const QUrl expected =
            QUrl::fromLocalFile(QDir(m_folder.path()).absoluteFilePath(QStringLiteral("Data/Option 12.pdf")));
        QCOMPARE(m_opened.urls, QList<QUrl>({expected, expected}));
        QCOMPARE(form->List1->selectedIndex(), 2);
    }

    // The menu item's object name and its file name need not match: the item Report opens
    // "technical document.pdf".
    void menuCommandsOpenTheirDocuments_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("document");
        QTest::newRow("Matrix") << QStringLiteral("Matrix") << QStringLiteral("matrix.pdf");
        QTest::newRow("Technical Document") << QStringLiteral("Report") << QStringLiteral("technical document.pdf");
        QTest::newRow("Using Vitrana") << QStringLiteral("Using_Vitrana") << QStringLiteral("help.pdf");
    }

    void menuCommandsOpenTheirDocuments()
    {
        QFETCH(QString, item);
        QFETCH(QString, document);
        const QString path = QDir(m_folder.path()).absoluteFilePath(QStringLiteral("Data/") + document);

        // The missing case comes first and must find no file, even if another test has already
        // written this document.
        QFile::remove(path);
        const ShownMessage missing = captureMessage([&] { triggerMenuItem(form, item); });
        QCOMPARE(missing.title, QStringLiteral("Error Message"));
        QCOMPARE(missing.icon, QMessageBox::Warning);
        QCOMPARE(missing.text, QStringLiteral("Document not found: ") + QDir::toNativeSeparators(path));
        QVERIFY(m_opened.urls.isEmpty());

        addDocument(document);
        // The list was empty after the first attempt, so the single URL checked next comes from
        // this one. A box shown by mistake would be answered and reported, not left waiting for a
        // user.
        QVERIFY(!captureMessage([&] { triggerMenuItem(form, item); }).shown);
        QCOMPARE(m_opened.urls, QList<QUrl>({QUrl::fromLocalFile(path)}));
    }

    void withoutADesktopViewerTheDocumentOpensInTheProgram_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("pages");
        QTest::newRow("Matrix") << QStringLiteral("Matrix") << QStringLiteral("matrix.pdf") << 1;
        QTest::newRow("Technical Document")
            << QStringLiteral("Report") << QStringLiteral("technical document.pdf") << 4;
        QTest::newRow("Using Vitrana") << QStringLiteral("Using_Vitrana") << QStringLiteral("help.pdf") << 2;
    }

    // The desktop is asked first; when it has no application for the
    // document, the charts' viewer shows it, with all its pages.
    void withoutADesktopViewerTheDocumentOpensInTheProgram()
    {
        QFETCH(QString, item);
        QFETCH(QString, document);
        QFETCH(int, pages);
        // The viewer has to show the page count, so a real PDF is needed here; the header line
        // from addDocument has no pages.
        QVERIFY(writePdf(pathOf(document), pages));
        setFallbackViewer(&m_charts);
        QList<QUrl> asked;
        // Returning false plays a desktop without a suitable application. This answer replaces the
        // call to QDesktopServices, so m_opened has to stay empty to the end.
        DesktopOpener::setNextAnswer([&asked](const QUrl& url) {
            asked << url;
            return false;
        });
        const ShownMessage message = captureMessage([&] { triggerMenuItem(form, item); });
        QVERIFY2(!message.shown, qPrintable(message.text));
        QCOMPARE(asked, QList<QUrl>({QUrl::fromLocalFile(pathOf(document))}));
        QWidget* viewer = visibleWindow(QStringLiteral("PdfViewer"));
        QVERIFY(viewer);
        // The title is the bare file name, without the folder.
        QCOMPARE(viewer->windowTitle(), document);
        QCOMPARE(viewer->findChild<QLabel*>(QStringLiteral("PdfViewer_PageCount"))->text(),
                 QStringLiteral("of %1").arg(pages));
        QVERIFY(m_opened.urls.isEmpty());
    }

    // A missing document is reported as before: neither the desktop nor the
    // program's viewer is asked to open it.
    void aMissingDocumentIsReportedWithoutADesktopViewer()
    {
        QFile::remove(pathOf(QStringLiteral("matrix.pdf")));
        setFallbackViewer(&m_charts);
        bool asked = false;
        DesktopOpener::setNextAnswer([&asked](const QUrl&) {
            asked = true;
            return false;
        });
        const ShownMessage message = captureMessage([&] { triggerMenuItem(form, QStringLiteral("Matrix")); });
        QCOMPARE(message.title, QStringLiteral("Error Message"));
        QCOMPARE(message.icon, QMessageBox::Warning);
        QCOMPARE(message.text, QStringLiteral("Document not found: ")
                                   + QDir::toNativeSeparators(pathOf(QStringLiteral("matrix.pdf"))));
        QVERIFY(!asked);
        QVERIFY(!visibleWindow(QStringLiteral("PdfViewer")));
    }

    // A program without a viewer of its own says that nothing could open it.
    void withNoViewerAnywhereTheBoxSaysSo()
    {
        QVERIFY(writePdf(pathOf(QStringLiteral("help.pdf")), 1));
        // This test installs no fallback viewer and depends on there being none; cleanup resets it
        // to nullptr after each test.
        DesktopOpener::setNextAnswer([](const QUrl&) { return false; });
        const ShownMessage message = captureMessage([&] { triggerMenuItem(form, QStringLiteral("Using_Vitrana")); });
        QCOMPARE(message.title, QStringLiteral("Error Message"));
        QCOMPARE(message.text, QStringLiteral("No application could open the document: ")
                                   + QDir::toNativeSeparators(pathOf(QStringLiteral("help.pdf"))));
        QVERIFY(!visibleWindow(QStringLiteral("PdfViewer")));
    }

    // The main window was shown while m_folder was current, so opening the file from the other
    // folder proves that the path is worked out when the command runs.
    void documentsFollowTheCurrentFolder()
    {
        QTemporaryDir other;
        QVERIFY(QDir(other.path()).mkdir(QStringLiteral("Data")));
        // The temporary QFile closes at the end of the statement and leaves an empty file, which
        // is enough because only the recorder receives it.
        QFile(other.filePath(QStringLiteral("Data/help.pdf"))).open(QIODevice::WriteOnly);
        QVERIFY(QDir::setCurrent(other.path()));
        triggerMenuItem(form, QStringLiteral("Using_Vitrana"));
        // Done before the comparison, which returns from the test on failure, so that later tests
        // still start in m_folder.
        QVERIFY(QDir::setCurrent(m_folder.path()));
        QCOMPARE(
            m_opened.urls,
            QList<QUrl>({QUrl::fromLocalFile(QDir(other.path()).absoluteFilePath(QStringLiteral("Data/help.pdf")))}));
    }
};

// Creates the QApplication before the test object, as the widgets behind m_app require.
QTEST_MAIN(DocumentLaunchTest)
#include "DocumentLaunchTest.moc"
