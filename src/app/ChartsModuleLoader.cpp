#include "ChartsModuleLoader.h"

#include "ErrorMessage.h"
#include "MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace vitrana {
namespace {

using ShowCharts = void (*)(MainWindow*);

const QString ModuleName = QStringLiteral("vitrana-charts-module.so");

QString& pathOverride()
{
    static QString path;
    return path;
}

// The module stays loaded for the rest of the run: its windows may be open.
ShowCharts loadedEntry(QString& problem)
{
    static QLibrary library;
    static ShowCharts entry = nullptr;
    if (entry)
        return entry;
    const QStringList candidates = pathOverride().isEmpty() ? chartsModuleCandidates() : QStringList{pathOverride()};
    for (const QString& path : candidates) {
        library.setFileName(path);
        entry = reinterpret_cast<ShowCharts>(library.resolve("vitranaShowComparisonCharts"));
        if (entry)
            return entry;
        problem = library.errorString();
    }
    return nullptr;
}

}  // namespace

QStringList chartsModuleCandidates()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(ModuleName),
            QDir::cleanPath(programDir.filePath(QStringLiteral(VITRANA_MODULE_RELATIVE_DIR "/") + ModuleName))};
}

void showChartsFromModule(MainWindow& form)
{
    QString problem;
    if (ShowCharts show = loadedEntry(problem))
        show(&form);
    else
        showErrorMessage(&form, QStringLiteral("The comparison charts could not be loaded: ") + problem);
}

void attachChartsModule(MainWindow* form)
{
    QObject::connect(form, &MainWindow::chartsRequested, form, [form] { showChartsFromModule(*form); });
}

void useChartsModuleFrom(const QString& path) { pathOverride() = path; }

}  // namespace vitrana
