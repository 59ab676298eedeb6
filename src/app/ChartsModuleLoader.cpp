#include "app/ChartsModuleLoader.h"

#include "gui/Prompts.h"
#include "gui/SelectionHost.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace vitrana {
namespace {

const QString ModuleName = QStringLiteral("vitrana-charts-module.so");

// The charts module at `path`, or nullptr with the reason it is none.
ChartsModule* loadModule(const QString& path, QString& reason)
{
    // No file is the usual case for the first place once installed: said
    // plainly, not as a plugin whose data could not be read.
    if (!QFileInfo::exists(path)) {
        reason = QStringLiteral("no such file");
        return nullptr;
    }
    QPluginLoader loader(path);
    QObject* plugin = loader.instance();
    if (auto* module = qobject_cast<ChartsModule*>(plugin))
        return module;
    reason = plugin ? QStringLiteral("it provides %1, not %2")
                          .arg(loader.metaData().value(QStringLiteral("IID")).toString(),
                               QStringLiteral(VITRANA_CHARTS_MODULE_IID))
                    : loader.errorString();
    return nullptr;
}

}  // namespace

ChartsModuleLoader::ChartsModuleLoader(const QString& programFolder)
{
    const QDir folder(programFolder);
    m_places = {folder.filePath(ModuleName),
                QDir::cleanPath(folder.filePath(QStringLiteral(VITRANA_MODULE_RELATIVE_DIR "/") + ModuleName))};
}

void ChartsModuleLoader::showComparisonCharts(SelectionHost& host)
{
    if (ChartsModule* charts = module(host.hostWindow()))
        charts->showComparisonCharts(host);
}

void ChartsModuleLoader::showTradeOffs(SelectionHost& host)
{
    if (ChartsModule* charts = module(host.hostWindow()))
        charts->showTradeOffs(host);
}

void ChartsModuleLoader::showCompare(SelectionHost& host)
{
    if (ChartsModule* charts = module(host.hostWindow()))
        charts->showCompare(host);
}

void ChartsModuleLoader::showRanking(SelectionHost& host)
{
    if (ChartsModule* charts = module(host.hostWindow()))
        charts->showRanking(host);
}

void ChartsModuleLoader::showBuilding(SelectionHost& host)
{
    if (ChartsModule* charts = module(host.hostWindow()))
        charts->showBuilding(host);
}

void ChartsModuleLoader::showPdf(const QString& path, QWidget* parent)
{
    if (ChartsModule* charts = module(parent))
        charts->showPdf(path, parent);
}

ChartsModule* ChartsModuleLoader::module(QWidget* messageParent)
{
    if (m_module)
        return m_module;
    QStringList failures;
    for (const QString& path : m_places) {
        QString reason;
        m_module = loadModule(path, reason);
        if (m_module)
            return m_module;
        failures << path + QStringLiteral(": ") + reason;
    }
    showErrorMessage(messageParent, QStringLiteral("The charts module could not be loaded from any of these places:\n")
                                        + failures.join(u'\n'));
    return nullptr;
}

}  // namespace vitrana
