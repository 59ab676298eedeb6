// The four document commands hand files of the Data folder to the desktop.
#include "Application.h"
#include "ChartsCommands.h"
#include "GuiTestSupport.h"
#include "MainWindow.h"
#include "ResultList.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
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
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

class DocumentLaunchTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
    OpenedUrls m_opened;
    ChartsCommands m_charts;
    Application m_app{m_charts};
    MainWindow* form = nullptr;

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
        QVERIFY(QDir::setCurrent(m_folder.path()));
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDir::setCurrent(m_previousFolder);
    }

    void init()
    {
        m_opened.urls.clear();
        form = m_app.showMainWindow();
    }

    void cleanup() { closeAllWindows(); }

    void summaryReportOpensTheSelectedOption()
    {
        addDocument(QStringLiteral("Option 12.pdf"));
        pickFromList(form->Combo_Orientation, QStringLiteral("South West"));
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("ChkBox_PeakCooling")), Qt::LeftButton);
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("ChkBox_Shading")), Qt::LeftButton);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->List1->count(), 6);
        QCOMPARE(form->List1->item(2)->text(), QStringLiteral("Option 12"));

        const QRect entry = form->List1->visualItemRect(form->List1->item(2));
        QTest::mouseClick(form->List1->viewport(), Qt::LeftButton, {}, entry.center());
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        const QUrl expected =
            QUrl::fromLocalFile(QDir(m_folder.path()).absoluteFilePath(QStringLiteral("Data/Option 12.pdf")));
        QCOMPARE(m_opened.urls, QList<QUrl>({expected, expected}));
        QCOMPARE(form->List1->selectedIndex(), 2);
    }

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

        QFile::remove(path);
        const ShownMessage missing = captureMessage([&] { triggerMenuItem(form, item); });
        QCOMPARE(missing.title, QStringLiteral("Error Message"));
        QCOMPARE(missing.icon, QMessageBox::Warning);
        QCOMPARE(missing.text, QStringLiteral("Document not found: ") + QDir::toNativeSeparators(path));
        QVERIFY(m_opened.urls.isEmpty());

        addDocument(document);
        QVERIFY(!captureMessage([&] { triggerMenuItem(form, item); }).shown);
        QCOMPARE(m_opened.urls, QList<QUrl>({QUrl::fromLocalFile(path)}));
    }

    void documentsFollowTheCurrentFolder()
    {
        QTemporaryDir other;
        QVERIFY(QDir(other.path()).mkdir(QStringLiteral("Data")));
        QFile(other.filePath(QStringLiteral("Data/help.pdf"))).open(QIODevice::WriteOnly);
        QVERIFY(QDir::setCurrent(other.path()));
        triggerMenuItem(form, QStringLiteral("Using_Vitrana"));
        QVERIFY(QDir::setCurrent(m_folder.path()));
        QCOMPARE(
            m_opened.urls,
            QList<QUrl>({QUrl::fromLocalFile(QDir(other.path()).absoluteFilePath(QStringLiteral("Data/help.pdf")))}));
    }
};

QTEST_MAIN(DocumentLaunchTest)
#include "DocumentLaunchTest.moc"
