// Documents that take long are written on a worker thread: the windows go
// on answering, a progress bar with Cancel comes after a second, and
// Cancel leaves nothing behind.
#include "GeneratedDataset.h"
#include "GuiTestSupport.h"
#include "OpenedDocuments.h"
#include "ProgressCancel.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "gui/main/MainWindow.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// Every file under the folder, hidden ones too.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

}  // namespace

class LongWorkTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    OpenedDocuments m_opened;
    ChartsCommands m_charts;
    Application m_app{m_charts};

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("XDG_CACHE_HOME", m_folder.filePath(u"cache"_s).toLocal8Bit());
        QDesktopServices::setUrlHandler(u"file"_s, &m_opened, "open");
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"file"_s); }

    // The matrix of 3,000 options runs to some 650 pages.
    void cancelledMatrixLeavesNothing()
    {
        const QString path = m_folder.filePath(u"generated-3000.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(bench::generatedDatasetCsv(3000)));
        file.close();
        MainWindow* form = m_app.showMainWindow();
        QVERIFY(m_app.openDataset(path));

        ShownMessage message;
        const WhileWorking seen =
            cancelWhenProgressShows([&] { message = captureMessage([&] { triggerMenuItem(form, u"Matrix"_s); }); });
        QVERIFY2(seen.cancelled, "no progress window came");
        // A second passes before the progress shows: the timer fired all along.
        QVERIFY2(seen.ticks >= 10, qPrintable(u"%1 ticks"_s.arg(seen.ticks)));
        QVERIFY2(seen.label.startsWith(u"Making matrix.pdf: page "_s), qPrintable(seen.label));
        QVERIFY(seen.busyBar);
        QVERIFY(!message.shown);
        QVERIFY(m_opened.urls.isEmpty());
        QVERIFY(!visibleWindow(u"Work_Progress"_s));
        const QStringList left = filesUnder(m_folder.filePath(u"cache"_s));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u", "_s)));
        m_app.useBuiltInDataset();
    }
};

QTEST_MAIN(LongWorkTest)
#include "LongWorkTest.moc"
