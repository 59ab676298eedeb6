#include "ChartsModuleLoader.h"

#include "ErrorMessage.h"
#include "MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace vitrana {
namespace {

using Entry = void (*)(SelectionHost*);

const QString ModuleName = QStringLiteral("vitrana-charts-module.so");

QStringList& pathsOverride()
{
    static QStringList paths;
    return paths;
}

// The module stays loaded for the rest of the run: its windows may be open.
QLibrary& chartsModule()
{
    static QLibrary library;
    return library;
}

// Loads the module from the first candidate that loads. On failure, the
// text lists each candidate with the reason it did not load.
bool loadChartsModule(QString& failures)
{
    QLibrary& module = chartsModule();
    if (module.isLoaded())
        return true;
    const QStringList candidates = pathsOverride().isEmpty() ? chartsModuleCandidates() : pathsOverride();
    QStringList reasons;
    for (const QString& path : candidates) {
        module.setFileName(path);
        if (module.load())
            return true;
        // For a missing file Qt names the last variant of the name it tried.
        reasons << path + QStringLiteral(": ")
                       + (QFileInfo::exists(path) ? module.errorString() : QStringLiteral("no such file"));
    }
    failures = reasons.join(u'\n');
    return false;
}

template <typename Signal> void showOn(MainWindow* form, Signal signal, const char* entry)
{
    QObject::connect(form, signal, form, [form, entry] { showFromChartsModule(*form, entry); });
}

}  // namespace

QStringList chartsModuleCandidates()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(ModuleName),
            QDir::cleanPath(programDir.filePath(QStringLiteral(VITRANA_MODULE_RELATIVE_DIR "/") + ModuleName))};
}

void showFromChartsModule(SelectionHost& host, const char* entry)
{
    QString failures;
    if (!loadChartsModule(failures)) {
        showErrorMessage(host.hostWindow(),
                         QStringLiteral("The charts module could not be loaded from any of these places:\n")
                             + failures);
        return;
    }
    if (auto show = reinterpret_cast<Entry>(chartsModule().resolve(entry)))
        show(&host);
    else
        showErrorMessage(host.hostWindow(), QStringLiteral("The charts module %1 has no entry point %2.")
                                                .arg(chartsModule().fileName(), QString::fromLatin1(entry)));
}

void attachChartsModule(MainWindow* form)
{
    // One line for each command of the main window that opens a window of the module.
    showOn(form, &MainWindow::chartsRequested, "vitranaShowComparisonCharts");
    showOn(form, &MainWindow::tradeOffsRequested, "vitranaShowTradeOffs");
}

void useChartsModuleFrom(const QStringList& paths) { pathsOverride() = paths; }

}  // namespace vitrana
