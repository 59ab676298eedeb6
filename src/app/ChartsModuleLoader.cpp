/*
 * Forwards chart commands to a Qt plugin that is found and loaded on demand. A command calls
 * module(), which tries the places in m_places in order and keeps the first plugin that casts to
 * ChartsModule in m_module; the command then calls the same method on it, or does nothing when
 * there is none. analysisWindows() takes another path: it reads plugin metadata alone, so listing
 * the windows loads no library.
 */
#include "app/ChartsModuleLoader.h"

#include "gui/Prompts.h"
#include "gui/SelectionHost.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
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
    // The loader is local, but its destructor does not unload the library, so the module returned
    // stays valid after this function ends.
    QPluginLoader loader(path);
    QObject* plugin = loader.instance();
    if (auto* module = qobject_cast<ChartsModule*>(plugin))
        return module;
    // A plugin that loaded but failed the cast is named by the IID it declares beside the one
    // wanted; a null instance gives Qt's own error text.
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
    // cleanPath folds any ".." of the relative directory, so the warning box shows a plain path.
    m_places = {folder.filePath(ModuleName),
                QDir::cleanPath(folder.filePath(QStringLiteral(VITRANA_MODULE_RELATIVE_DIR "/") + ModuleName))};
}

void ChartsModuleLoader::showComparisonCharts(SelectionHost& host)
{
    if (ChartsModule* charts = module(host.hostWindow()))
        charts->showComparisonCharts(host);
}

QList<AnalysisWindowItem> ChartsModuleLoader::analysisWindows()
{
    for (const QString& path : m_places) {
        if (!QFileInfo::exists(path))
            continue;
        const QJsonObject metaData = QPluginLoader(path).metaData();
        // A file with another IID is passed over, and the search goes on to the next place.
        if (metaData.value(QStringLiteral("IID")).toString() != QStringLiteral(VITRANA_CHARTS_MODULE_IID))
            continue;
        QList<AnalysisWindowItem> items;
        const QJsonArray windows =
            metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("windows")).toArray();
        for (const QJsonValue& window : windows)
            items.append({window[QStringLiteral("id")].toString(), window[QStringLiteral("text")].toString()});
        return items;
    }
    return {};
}

void ChartsModuleLoader::showAnalysisWindow(const QString& id, SelectionHost& host)
{
    if (ChartsModule* charts = module(host.hostWindow()))
        charts->showAnalysisWindow(id, host);
}

void ChartsModuleLoader::showPdf(const QString& path, QWidget* parent)
{
    if (ChartsModule* charts = module(parent))
        charts->showPdf(path, parent);
}

BuildingChanceSolver ChartsModuleLoader::buildingChance(QWidget* parent)
{
    ChartsModule* charts = module(parent);
    return charts ? charts->buildingChance(parent) : nullptr;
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
