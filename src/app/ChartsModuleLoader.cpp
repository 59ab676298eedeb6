#include "ChartsModuleLoader.h"

#include "ErrorMessage.h"
#include "MainWindow.h"
#include "MainWindowHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace vitrana {
namespace {

using ShowCharts = void (*)(MainWindow*);
using ShowTradeOffs = void (*)(SelectionHost*);

const QString ModuleName = QStringLiteral("vitrana-charts-module.so");

QString& pathOverride()
{
    static QString path;
    return path;
}

// The module stays loaded for the rest of the run: its windows may be open.
QFunctionPointer moduleEntry(const char* symbol, QString& problem)
{
    static QLibrary library;
    if (library.isLoaded()) {
        QFunctionPointer entry = library.resolve(symbol);
        problem = entry ? QString() : library.errorString();
        return entry;
    }
    const QStringList candidates = pathOverride().isEmpty() ? chartsModuleCandidates() : QStringList{pathOverride()};
    for (const QString& path : candidates) {
        library.setFileName(path);
        if (QFunctionPointer entry = library.resolve(symbol))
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
    if (auto show = reinterpret_cast<ShowCharts>(moduleEntry("vitranaShowComparisonCharts", problem)))
        show(&form);
    else
        showErrorMessage(&form, QStringLiteral("The comparison charts could not be loaded: ") + problem);
}

void showTradeOffsFromModule(MainWindow& form)
{
    QString problem;
    if (auto show = reinterpret_cast<ShowTradeOffs>(moduleEntry("vitranaShowTradeOffs", problem)))
        show(MainWindowHost::of(&form));
    else
        showErrorMessage(&form, QStringLiteral("The trade-offs window could not be loaded: ") + problem);
}

void attachChartsModule(MainWindow* form)
{
    QObject::connect(form, &MainWindow::chartsRequested, form, [form] { showChartsFromModule(*form); });
    QObject::connect(form, &MainWindow::tradeOffsRequested, form, [form] { showTradeOffsFromModule(*form); });
}

void useChartsModuleFrom(const QString& path) { pathOverride() = path; }

}  // namespace vitrana
