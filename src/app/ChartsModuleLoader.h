#pragma once

#include "gui/ChartsModule.h"

#include <QCoreApplication>
#include <QStringList>

class QWidget;

namespace vitrana {

// The charts as the program gets them: from the charts module, loaded the
// first time a command needs it and kept for the rest of the run (its
// windows may be open). It is looked for beside the program (the build
// tree), then in the program's library folder (installed). When no place
// holds a module that loads, the command shows the warning box naming each
// place tried and why it failed, and the next command tries again.
class ChartsModuleLoader : public ChartsModule {
public:
    // `programFolder` is the folder the places are relative to.
    explicit ChartsModuleLoader(const QString& programFolder = QCoreApplication::applicationDirPath());

    void showComparisonCharts(SelectionHost& host) override;
    // From the metadata of the first place whose module is of this
    // program's version, without loading it; none when no place has one.
    QList<AnalysisWindowItem> analysisWindows() override;
    void showAnalysisWindow(const QString& id, SelectionHost& host) override;
    void showPdf(const QString& path, QWidget* parent) override;
    // The module's, loading it; none (the warning box said why) when it
    // cannot be loaded.
    BuildingChanceSolver buildingChance(QWidget* parent) override;

private:
    // The loaded module, or nullptr once the warning box has said why not.
    ChartsModule* module(QWidget* messageParent);

    QStringList m_places;
    ChartsModule* m_module = nullptr;
};

}  // namespace vitrana
