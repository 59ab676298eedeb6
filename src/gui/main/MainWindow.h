#pragma once

#include "gui/ChartsModule.h"
#include "gui/SelectionHost.h"

#include <QMainWindow>

#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vitrana {

class RecentProjectsMenu;
class ResultList;
class StaleNotice;

// Form1, where the user works: orientation, criteria with thresholds, the
// ranges of every criterion, the options that pass, and the commands that
// open reports and charts (other windows it asks for with signals). It shows
// the project model's question and dataset, writes the user's edits of its
// controls into the model, and owns the pass flags of its last filter run,
// which the windows of the charts module read through SelectionHost.
class MainWindow : public QMainWindow, public SelectionHost {
    Q_OBJECT

public:
    explicit MainWindow(ProjectModel& model, QWidget* parent = nullptr);

    ProjectModel& projectModel() const override { return m_model; }
    // What the filter reads from the controls: ticks, thresholds as typed,
    // orientation text and glazing type selection.
    FilterInputs filterInputs() const override;
    const PassFlags& passFlags() const override { return OptionPass; }
    int listedCount() const override;
    QWidget* hostWindow() override { return this; }
    void whenFilterRuns(QObject* receiver, std::function<void()> callback) override;

    // Shows the model's question afresh, as when a project opens: the
    // ranges of its orientation and an empty list, which the filter then
    // fills when the question names an orientation.
    void showQuestion();
    // The caption names the project while there is one (an empty name: no
    // project), else the dataset file; a mark shows unsaved changes.
    void setProjectName(const QString& name);
    // Closing asks this first; false keeps the window open.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }
    RecentProjectsMenu* recentProjectsMenu() const { return m_recentProjects; }
    // Adds the analysis windows' items to the View menu, after its own.
    void addAnalysisWindows(const QList<AnalysisWindowItem>& items);

    // The elevation whose brief the controls show (Project > Edit Brief),
    // none while they show the project's question.
    std::optional<std::size_t> briefShown() const { return m_briefElevation; }

    // Fills the ten Min/Max boxes for the orientation in Combo_Orientation.
    void Update_MinMax();
    // Runs the option filter into OptionPass and List1.
    void Button1_Click();

    // The flags of the last filter run.
    PassFlags OptionPass;

    QLabel* Image1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label11 = nullptr;
    QComboBox* Combo_Orientation = nullptr;
    QCheckBox* ChkBox_Glz_Type = nullptr;
    QComboBox* Select_Glz_Type = nullptr;
    QCheckBox* ChkBox_Shading = nullptr;
    QCheckBox* Chkbox_PeakHeating = nullptr;
    QLineEdit* TxtBox_PeakHeatingLoad = nullptr;
    QCheckBox* ChkBox_PeakCooling = nullptr;
    QLineEdit* TxtBox_PeakCoolingLoad = nullptr;
    QCheckBox* ChkBox_PeakSolar = nullptr;
    QLineEdit* TxtBox_PeakSolar = nullptr;
    QCheckBox* ChkBox_DF = nullptr;
    QLineEdit* TxtBox_DF = nullptr;
    QCheckBox* ChkBox_Cost = nullptr;
    QLineEdit* TxtBox_Cost = nullptr;
    QLineEdit* TxtBox_MinPeakHeating = nullptr;
    QLineEdit* TxtBox_MaxPeakHeating = nullptr;
    QLineEdit* TxtBox_MinPeakCooling = nullptr;
    QLineEdit* TxtBox_MaxPeakCooling = nullptr;
    QLineEdit* TxtBox_MinPeakSolar = nullptr;
    QLineEdit* TxtBox_MaxPeakSolar = nullptr;
    QLineEdit* TxtBox_MinDF = nullptr;
    QLineEdit* TxtBox_MaxDF = nullptr;
    QLineEdit* TxtBox_MinCost = nullptr;
    QLineEdit* TxtBox_MaxCost = nullptr;
    QPushButton* Button1 = nullptr;
    ResultList* List1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

signals:
    // "Show Façade Options" refilled OptionPass and List1.
    void filterRan();

    // The commands that open other windows or end the program; the
    // application object answers them.
    // "Show Comparison Charts" was pressed.
    void chartsRequested();
    // The View item of the analysis window of that id was chosen.
    void analysisWindowRequested(const QString& id);
    // View > Options List was chosen.
    void optionsListRequested();
    // The Project menu's project items were chosen.
    void newProjectRequested();
    void openProjectRequested();
    void saveProjectRequested();
    void saveProjectAsRequested();
    void decisionRecordRequested();
    // Project > Open Dataset was chosen.
    void openDatasetRequested();
    // Project > Import Study was chosen.
    void importStudyRequested();
    // Project > Use Built-in Dataset was chosen.
    void builtInDatasetRequested();
    // Help > Definitions was chosen.
    void definitionsRequested();
    // Help > About Vitrana was chosen.
    void aboutRequested();
    // File > Exit was chosen.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls(QWidget* client);
    void buildOrientationAndGlazing(QWidget* client);
    void buildCriteria(QWidget* client);
    void buildResults(QWidget* client);
    void buildMenus();
    void buildProjectMenu();
    void addUndoItems(QMenu* menu);
    void showCaption();
    void coupleCheckBoxes();
    void watchInputs();
    void writeEditsToModel();
    void showWhetherListIsStale();
    void fillGlazingTypes();
    // The model's dataset: its ranges and glazing types and an empty list,
    // as at the start; the caption names the file it came from.
    void showDataset();
    // Greys the criteria the dataset lacks (see markAbsence).
    void greyAbsentCriteria();
    // Sets the controls that differ from the question they show.
    void followQuestion();

    // Project > Edit Brief: the controls show and edit the project's
    // question or an elevation's brief (MainWindowBrief.cpp).
    void buildBriefMenu(QMenu* project);
    void fillBriefMenu();
    void showBriefOf(std::optional<std::size_t> elevation);
    void showBriefShown();
    void followBuilding();
    // The elevation whose brief the controls show, if any.
    const Elevation* briefElevation() const;
    // The question the controls show: the model's, or the elevation's (its
    // orientation and brief, the question's where it has none).
    FilterInputs shownQuestion() const;
    QString briefCaption() const;
    void writeQuestion();
    void setControls(const FilterInputs& inputs);

    // Runs the filter into OptionPass and List1; false when it refuses the
    // inputs, which it says why only when `sayWhyRefused`.
    bool listPassingOptions(bool sayWhyRefused);
    void showSummaryReport();

    ProjectModel& m_model;
    // The inputs of the last run, against which the list is out of date.
    std::optional<FilterInputs> m_lastRunInputs;
    StaleNotice* m_staleNotice = nullptr;
    QAction* m_useBuiltIn = nullptr;
    QMenu* m_viewMenu = nullptr;
    RecentProjectsMenu* m_recentProjects = nullptr;
    QString m_datasetName;
    QString m_projectName;
    std::function<bool()> m_closeGuard;
    QMenu* m_briefMenu = nullptr;
    std::optional<std::size_t> m_briefElevation;
};

}  // namespace vitrana
