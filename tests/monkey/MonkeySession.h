#pragma once

#include "PlainFilter.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "core/dataset/FacadeDataset.h"
#include "core/selection/FilterInputs.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <random>

class QAction;
class QWidget;

namespace vitrana {

class MainWindow;

namespace monkey {

// The windows the session knows, by object name.
const QStringList& windowNames();
void click(QWidget* widget);
// The program's windows that are open, in a fixed order.
QList<QWidget*> openWindows();
QStringList listEntries(const MainWindow* form);

}  // namespace monkey

// Plays a seeded sequence of random user actions on the real windows and
// checks after each one that what the windows show is what the program's
// core says they should show.
class MonkeySession : public QObject {
    Q_OBJECT

public:
    // The session opens a dataset file of `datasetOptions` generated options
    // beside the built-in dataset, and projects it saved itself.
    MonkeySession(unsigned seed, int datasetOptions);
    ~MonkeySession() override;

    // Plays the actions; returns false at the first broken invariant, after
    // printing the seed and the action that broke it.
    bool play(int actions);
    // Prints each action and what the list and ranges should then show.
    void setTrace(bool trace) { m_trace = trace; }

public slots:
    // Stands in for the desktop's opener of documents.
    void openUrl(const QUrl& url);

private:
    using Action = std::function<void()>;
    struct NamedAction {
        const char* name;
        int weight;
        bool needsMainWindow;
        Action run;
    };

    QList<NamedAction> actions();
    MainWindow* form() const;
    QString randomText();
    int pick(int count);
    bool chance(int percent);

    void ensureMainWindow();
    void tickRandomBox();
    void typeThreshold();
    void typeOrientation();
    void pickOrientation();
    void pickGlazingType();
    void showOptions();
    void selectEntry();
    void showSummaryReport();
    void showCharts();
    void triggerMenuItem();
    void closeRandomWindow();
    void pressKey();
    void runAction(const NamedAction& action);
    // The dataset file and the projects the session writes and reads back.
    void writeGeneratedDataset();
    const PlainOptions& optionsInUse() const;
    void changeDataset(QAction* item);
    void showsRangesOfDatasetInUse();
    void rangesShownAt(const QString& orientation);
    void saveAndReopenProject();
    // The project's file commands, undo and redo, and the recovery copy,
    // each through the program's own menu items and dialogs.
    void saveProject();
    void openSavedProject();
    void undoOrRedo(const QString& item);
    void undoAndRedo();
    void recoverAfterRestart();
    // Opening (a project, a dataset) may go on off the interface thread:
    // waits until the program has finished it.
    void settle();
    // A step taken through the menu item, as a user does it.
    void triggerShown(QAction* item);
    // The analysis windows: opened from the View menu, their controls used.
    void openAnalysisWindow();
    void useAnalysisWindow();

    void answerWarningBoxes();
    void answerSaveDialogs();
    void answerOpenDialogs();
    void answerChoiceBoxes();
    void followFilterRun();

    QString check();
    QString checkList();
    QString checkRanges();
    QString checkQuestion();
    FilterInputs shownQuestion();
    QString checkWindows();
    QString checkCharts();
    QString checkAnalysisWindows();
    // The model and every open window agree: the main window's mark of
    // unsaved changes, the Compare window's options, the Ranking window's
    // weights, the Building window's elevations.
    QString checkAgreement();
    QString checkCompare();
    QString checkRanking();
    QString checkBuilding();

    std::mt19937 m_random;
    unsigned m_seed;
    QTemporaryDir m_folder;
    ChartsCommands m_charts;
    Application m_application{m_charts};
    PlainOptions m_builtIn = builtInOptions();
    PlainOptions m_generated;
    QString m_datasetPath;
    QString m_recoveryFolder;
    QStringList m_savedProjects;
    // The dataset whose ranges the main window shows, and whether the last
    // action set what the list should show.
    FacadeDataset m_rangesDataset = FacadeDataset::loaded();
    bool m_expectationsSet = false;
    QString m_readBackFault;
    bool m_trace = false;
    QPointer<MainWindow> m_form;
    QString m_lastPicked = QStringLiteral("North");
    QStringList m_expectedList;
    QStringList m_chartedOptions;
    // The main window the charts window was last shown for.
    QPointer<MainWindow> m_chartsHost;
    QList<QUrl> m_opened;
    int m_warnings = 0;
    QMap<QString, int> m_counts;
};

}  // namespace vitrana
