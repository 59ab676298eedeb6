#pragma once

#include "core/dataset/FacadeDataset.h"
#include "core/project/Project.h"
#include "core/selection/FilterInputs.h"

#include <QFlags>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QUndoStack;

namespace vitrana {

// The parts of a project that change apart, each with a signal of its own.
enum class ProjectAspect {
    Question = 0x01,
    Dataset = 0x02,
    Shortlist = 0x04,
    Weights = 0x08,
    Building = 0x10,
    Notes = 0x20,
    // What the file says of the project besides: its name, the dataset it
    // names, the fields kept as read.
    File = 0x40,
    // The whole-life appraisal's inputs.
    Appraisal = 0x80,
};
Q_DECLARE_FLAGS(ProjectAspects, ProjectAspect)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProjectAspects)

inline constexpr ProjectAspects AllAspects = ProjectAspects(0xff);

// The keys of edits that merge into one step while repeated: a weight's
// slider dragged (one key per criterion, from WeightMergeKey on), a
// building's figure typed, the notes typed.
inline constexpr int WeightMergeKey = 0x100;
inline constexpr int BuildingMergeKey = 0x200;
inline constexpr int NotesMergeKey = 0x300;
// A whole-life input typed (one key per input, from AppraisalMergeKey on).
inline constexpr int AppraisalMergeKey = 0x400;
// An elevation's brief typed in the main window (one key per elevation).
inline constexpr int BriefMergeKey = 0x500;

// The parts in which two projects differ.
ProjectAspects differingAspects(const Project& before, const Project& after);
// Sets the parts `aspects` of `target` to those of `source`.
void copyAspects(Project& target, const Project& source, ProjectAspects aspects);

// Where the dataset in use came from: a file (its absolute path and the
// SHA-256 of its bytes), or the built-in dataset when the path is empty.
struct DatasetSource {
    QString path;
    QString sha256;

    bool isBuiltIn() const { return path.isEmpty(); }
    bool operator==(const DatasetSource&) const = default;
};

// What the program keeps with the dataset in use besides its figures (the
// file as read, which its documents are made from). The model only carries
// it, and an undone dataset change gives back the one it had.
using DatasetOrigin = std::shared_ptr<const void>;

// A dataset as a step gives it back: its figures, where they came from.
struct DatasetInUse {
    std::shared_ptr<const FacadeDataset> dataset;
    DatasetSource source;
    DatasetOrigin origin;
};

// The one owner of the project in use: its question, the dataset it is
// asked of, the shortlist, weights, building and notes, the file it was
// read from or saved to and whether it has changed since. Windows read it
// and write through its methods; every edit is a step on its undo stack,
// and each change is announced once, by the signals of the aspects it
// touched. Entries the dataset in use lacks (shortlisted options, a
// glazing type) are kept as read and saved again.
class ProjectModel : public QObject {
    Q_OBJECT

public:
    explicit ProjectModel(QObject* parent = nullptr);
    ~ProjectModel() override;

    const Project& project() const { return m_project; }
    const FacadeDataset& dataset() const { return m_dataset; }
    const DatasetSource& datasetSource() const { return m_inUse.source; }
    // The question as the main window's controls show it, its glazing type
    // picked by its place in the dataset's list (-1: none, or one the
    // dataset does not list).
    FilterInputs question() const;

    // One undoable step named `text`: applies `change` to a copy of the
    // project and keeps it if it differs. Consecutive steps with the same
    // non-zero `mergeKey` make one step (a slider dragged, a box typed in).
    void edit(const QString& text, const std::function<void(Project&)>& change, int mergeKey = 0);
    // The main window's controls edited: one step per control typed in.
    void setQuestion(const FilterInputs& inputs);

    // Another project in use (opened, new, recovered): the undo stack
    // starts empty. `path` is its file, empty before it is saved; a
    // recovered project starts as modified.
    void startProject(Project project, const QString& path, bool modified = false);
    // Another dataset in use, as a project opens or the program starts;
    // the project keeps every entry it has.
    void useDataset(FacadeDataset dataset, DatasetSource source, DatasetOrigin origin = {});
    // Another dataset in use, by the user's choice: one step, "Change
    // Dataset", whose undo gives back the dataset before with its source and
    // origin. The project keeps every entry it has, the same on either side.
    void changeDataset(FacadeDataset dataset, DatasetSource source, DatasetOrigin origin = {});
    const DatasetOrigin& datasetOrigin() const { return m_inUse.origin; }
    // The project is in the file at `path` as it is now.
    void markSaved(const QString& path);

    // The project as saving it to `path` writes it: the dataset in use,
    // named relative to the project's folder (as the file named it when
    // that is the same file), and the file's base name when it has none.
    Project projectToSave(const QString& path) const;

    // The project's file, empty before it is first saved.
    QString path() const { return m_path; }
    // Where the file dialogs start: the project's folder, else the user's
    // documents folder.
    QString folder() const;
    bool isModified() const;
    // Options of the shortlist that the dataset in use does not hold.
    std::vector<int> missingOptions() const;

    QUndoStack& undoStack() const { return *m_undo; }

signals:
    // Every change, with the aspects it touched; then the one signal of
    // each of them.
    void changed(vitrana::ProjectAspects aspects);
    void questionChanged();
    void datasetChanged();
    void shortlistChanged();
    void weightsChanged();
    void buildingChanged();
    void notesChanged();
    // The file or the saved state changed.
    void pathChanged();
    void modifiedChanged(bool modified);

private:
    friend class ProjectEdit;
    friend class DatasetEdit;
    // Sets the project without making a step, as undo and redo do.
    void replaceProject(const Project& project);
    // Sets the dataset in use as a step gives it, without making a step.
    void setDataset(const DatasetInUse& inUse);
    void announceDataset();
    void announce(ProjectAspects aspects);
    void push(const QString& text, Project after, int mergeKey);
    // Tells of a change of isModified().
    void showModified();

    Project m_project;
    FacadeDataset m_dataset;
    // Where it came from; its figures shared with the steps that give it
    // back (none until a step is made of it).
    DatasetInUse m_inUse;
    QString m_path;
    // The project's dataset as its file names it, and the dataset in use
    // when it was opened or saved.
    ProjectDataset m_fileDataset;
    DatasetSource m_savedSource;
    // A recovered project is modified until saved, however it is undone.
    bool m_unsavedFromStart = false;
    bool m_shownModified = false;
    QUndoStack* m_undo;
};

}  // namespace vitrana
