// The project model: each change announced once, by the aspects it
// touched; undo back to the saved state is clean; entries the dataset in
// use lacks are kept; the dataset named relative to the project file.
#include "model/ProjectModel.h"
#include "ThreeOptions.h"
#include "core/project/ProjectFile.h"

#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace vitrana;

namespace {

// Counts the model's signals by name.
struct SignalCounts {
    // The lambdas hold this object's address and are connected without a context object, so they
    // stay connected until the model goes. The counts must stay where they are, uncopied, for as
    // long as the model can still emit.
    explicit SignalCounts(ProjectModel& model)
    {
        // The inner lambda takes no arguments, so it fits every signal here: Qt drops what a slot
        // does not take, such as the aspects that changed carries.
        const auto count = [this](const char* name) { return [this, name] { ++counts[name]; }; };
        QObject::connect(&model, &ProjectModel::questionChanged, count("question"));
        QObject::connect(&model, &ProjectModel::datasetChanged, count("dataset"));
        QObject::connect(&model, &ProjectModel::shortlistChanged, count("shortlist"));
        QObject::connect(&model, &ProjectModel::weightsChanged, count("weights"));
        QObject::connect(&model, &ProjectModel::buildingChanged, count("building"));
        QObject::connect(&model, &ProjectModel::notesChanged, count("notes"));
        QObject::connect(&model, &ProjectModel::changed, count("changed"));
    }
    // A signal that was not heard has no entry, not a zero. Comparing the whole map therefore also
    // fails when a connected signal fires that should have stayed silent.
    std::map<std::string, int> counts;
};

// Copies the numbers into a vector because std::span has no operator== for EXPECT_EQ to use.
std::vector<int> numbersOf(const FacadeDataset& dataset)
{
    const std::span<const int> numbers = dataset.optionNumbers();
    return {numbers.begin(), numbers.end()};
}

TEST(ProjectModel, EachEditIsAnnouncedOnceByTheAspectItTouched)
{
    ProjectModel model;
    SignalCounts heard(model);
    model.edit(QStringLiteral("Add"), [](Project& p) { p.shortlist.add(8); });
    EXPECT_EQ(heard.counts, (std::map<std::string, int>{{"changed", 1}, {"shortlist", 1}}));

    heard.counts.clear();
    // Two aspects touched in one edit: each aspect's signal comes once, and changed comes once for
    // both together, not once for each.
    model.edit(QStringLiteral("Weights and notes"), [](Project& p) {
        p.weights = {{CriterionId::Cost, 1.0}};
        p.notes = "North light";
    });
    EXPECT_EQ(heard.counts, (std::map<std::string, int>{{"changed", 1}, {"notes", 1}, {"weights", 1}}));

    heard.counts.clear();
    // Adding 8 again leaves the project equal to what it was, so nothing is emitted and no step is
    // pushed: the stack stays at the two edits above.
    model.edit(QStringLiteral("Nothing"), [](Project& p) { p.shortlist.add(8); });  // there already
    EXPECT_TRUE(heard.counts.empty());
    EXPECT_EQ(model.undoStack().count(), 2);

    // Undo announces the same aspects as the edit it takes back. The counts are still empty from
    // the edit that changed nothing, so they need no clearing here.
    model.undoStack().undo();
    EXPECT_EQ(heard.counts, (std::map<std::string, int>{{"changed", 1}, {"notes", 1}, {"weights", 1}}));
}

// The whole-life appraisal is an aspect of its own: its edit is one step
// that only the change of that aspect tells of, and undo puts it back.
TEST(ProjectModel, AnAppraisalInputIsOneStepOfItsOwnAspect)
{
    ProjectModel model;
    SignalCounts heard(model);
    // Both edits carry the same merge key, so 3 and then 30 end as one step on the stack, although
    // each is announced as it happens: changed is heard twice.
    for (int period : {3, 30})
        model.edit(
            QStringLiteral("Study Period"),
            [period](Project& p) {
                // Gives the project default inputs on the first edit and keeps the ones it has on
                // the second. Without this line the next one would dereference an empty optional.
                p.appraisal = p.appraisal.value_or(AppraisalInputs{});
                p.appraisal->period = period;
            },
            AppraisalMergeKey);
    EXPECT_EQ(heard.counts, (std::map<std::string, int>{{"changed", 2}}));
    // Connected only after the edits and overwritten by each emission, so after the undo below it
    // holds the aspects which that undo announced.
    ProjectAspects told;
    QObject::connect(&model, &ProjectModel::changed, [&told](ProjectAspects aspects) { told = aspects; });
    ASSERT_EQ(model.undoStack().count(), 1);
    ASSERT_TRUE(model.project().appraisal.has_value());
    EXPECT_EQ(model.project().appraisal->period, 30);
    // The merged step goes back to before the first edit: not to a period of 3 but to no appraisal
    // at all.
    model.undoStack().undo();
    EXPECT_EQ(told, ProjectAspects(ProjectAspect::Appraisal));
    EXPECT_FALSE(model.project().appraisal.has_value());
    model.undoStack().redo();
    ASSERT_TRUE(model.project().appraisal.has_value());
    EXPECT_EQ(model.project().appraisal->period, 30);
}

// Edits merge while they carry the same key: the four with key 7 become one step, and the one with
// key 8 starts another, so five edits leave two steps.
TEST(ProjectModel, ADragOfOneWeightIsOneStep)
{
    ProjectModel model;
    for (double weight : {0.5, 1.0, 1.5, 2.0})
        model.edit(
            QStringLiteral("Weight"),
            [weight](Project& p) {
                p.weights = {{CriterionId::Cost, weight}};
            },
            7);
    model.edit(
        QStringLiteral("Other weight"),
        [](Project& p) {
            p.weights.push_back({CriterionId::AnnualTotal, 1});
        },
        8);
    ASSERT_EQ(model.undoStack().count(), 2);
    EXPECT_EQ(model.undoStack().undoText(), QStringLiteral("Other weight"));
    model.undoStack().undo();
    // The merged step keeps the last value of the drag, 2.0, so undoing the other weight returns
    // to that and not to an earlier position such as 1.5.
    EXPECT_EQ(model.project().weights, (CriterionWeights{{CriterionId::Cost, 2.0}}));
    model.undoStack().undo();
    EXPECT_TRUE(model.project().weights.empty());
    // With both steps undone the stack is back where the new model began, which counts as
    // unmodified although nothing was ever saved.
    EXPECT_FALSE(model.isModified());
}

// The second edit merges into the first by key 7. The merged step would then lead from no weights
// to no weights, so it is dropped from the stack instead of staying as an undo that does nothing.
TEST(ProjectModel, ADragBackToWhereItBeganLeavesNoStep)
{
    ProjectModel model;
    model.edit(
        QStringLiteral("Weight"),
        [](Project& p) {
            p.weights = {{CriterionId::Cost, 3}};
        },
        7);
    model.edit(
        QStringLiteral("Weight"), [](Project& p) { p.weights.clear(); }, 7);
    EXPECT_EQ(model.undoStack().count(), 0);
    EXPECT_FALSE(model.isModified());
}

TEST(ProjectModel, UndoingBackToTheSavedStateClearsTheMark)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.vitrana"));
    ProjectModel model;
    std::vector<bool> marks;
    // Records each announced change of the mark in order, so a repeated or missing signal shows in
    // the comparison at the end, which isModified alone would not reveal.
    QObject::connect(&model, &ProjectModel::modifiedChanged, [&marks](bool modified) { marks.push_back(modified); });
    model.edit(QStringLiteral("Notes"), [](Project& p) { p.notes = "one"; });
    EXPECT_TRUE(model.isModified());
    model.markSaved(path);
    EXPECT_FALSE(model.isModified());
    EXPECT_EQ(model.project().name, "a");  // the name the file gives
    // No merge key is passed, so this stays a step apart from the earlier notes edit despite the
    // same text. The undo below depends on it: it must land on "one", the saved state.
    model.edit(QStringLiteral("Notes"), [](Project& p) { p.notes = "two"; });
    EXPECT_TRUE(model.isModified());
    model.undoStack().undo();
    EXPECT_FALSE(model.isModified());
    EXPECT_EQ(model.project().notes, "one");
    EXPECT_EQ(model.project().name, "a");  // undo leaves what saving added
    // Goes back past the saved state. The project now differs from the saved one in the other
    // direction, so it is modified again.
    model.undoStack().undo();
    EXPECT_TRUE(model.isModified());
    // In order: the first edit sets the mark, saving clears it, the second edit sets it, undo to
    // the saved state clears it, and undo beyond that sets it.
    EXPECT_EQ(marks, (std::vector<bool>{true, false, true, false, true}));
}

TEST(ProjectModel, AProjectStartsCleanWithAnEmptyStackUnlessRecovered)
{
    ProjectModel model;
    model.edit(QStringLiteral("Notes"), [](Project& p) { p.notes = "draft"; });
    Project opened;
    opened.notes = "opened";
    // Starting a project drops the steps of the one before, so the "draft" edit can't be undone
    // into the opened project. The empty path stands for a project without a file.
    model.startProject(opened, QString());
    EXPECT_EQ(model.undoStack().count(), 0);
    EXPECT_FALSE(model.isModified());
    EXPECT_EQ(model.project(), opened);
    // The third argument marks the project as recovered: it counts as modified from the start,
    // without an edit having been made.
    model.startProject(opened, QString(), true);
    EXPECT_TRUE(model.isModified());
}

TEST(ProjectModel, EntriesTheDatasetLacksAreKeptThroughADatasetChange)
{
    ProjectModel model;
    model.edit(QStringLiteral("Shortlist"), [](Project& p) {
        p.shortlist.add(8);
        p.shortlist.add({30, Verdict::Keep, "client's favourite"});
    });
    // Taken as a copy, so the comparison after the dataset change is with the shortlist as it was
    // and not with the model's current one.
    const Project before = model.project();
    // The three options are 5, 8 and 12, so of the shortlist's 8 and 30 only 30 is missing. It is
    // reported as such but stays in the project with its verdict and note.
    model.useDataset(test::threeOptions(), {QStringLiteral("/data/small.csv"), QStringLiteral("ab")});
    EXPECT_EQ(model.project().shortlist, before.shortlist);
    EXPECT_EQ(model.missingOptions(), std::vector<int>{30});
    model.useDataset(FacadeDataset::loaded(), {});
    EXPECT_TRUE(model.missingOptions().empty());
}

// A dataset changed by the user is one step: undo gives back the dataset,
// its source and what the program keeps with it, the project the same
// throughout (its entries the other dataset lacks kept), and clean again;
// redo the change; the same dataset again is no step.
TEST(ProjectModel, ADatasetChangeIsOneStepThatUndoGivesBack)
{
    ProjectModel model;
    model.edit(QStringLiteral("Shortlist"), [](Project& p) {
        p.shortlist.add(8);
        p.shortlist.add({30, Verdict::Keep, "client's favourite"});
        p.glazingType = "Triple Glazed";
    });
    // Makes the state after the shortlist edit the clean one, so the single undo further down must
    // end unmodified with one step still below it.
    model.undoStack().setClean();
    const Project project = model.project();
    // An index into the glazing types of the dataset in use. It is kept to check that undoing the
    // dataset change finds the project's glazing type at the same place again.
    const int tripleGlazed = model.question().glazingIndex;
    ASSERT_GE(tripleGlazed, 0);
    // The model hands this pointer back as it got it. The checks below compare addresses, so undo
    // and redo must restore this very object and not an equal one.
    const auto file = std::make_shared<const int>(7);
    const DatasetSource small{QStringLiteral("/data/small.csv"), QStringLiteral("ab")};
    SignalCounts heard(model);
    model.changeDataset(test::threeOptions(), small, file);
    // Only the dataset is announced. The shortlist now has a missing entry, but the project itself
    // has not changed, so its signal stays silent.
    EXPECT_EQ(heard.counts, (std::map<std::string, int>{{"changed", 1}, {"dataset", 1}}));
    EXPECT_EQ(model.undoStack().count(), 2);
    EXPECT_EQ(model.undoStack().undoText(), QStringLiteral("Change Dataset"));
    EXPECT_EQ(numbersOf(model.dataset()), (std::vector<int>{5, 8, 12}));
    EXPECT_EQ(model.datasetSource(), small);
    EXPECT_EQ(model.datasetOrigin(), file);
    EXPECT_EQ(model.missingOptions(), std::vector<int>{30});
    EXPECT_TRUE(model.isModified());

    // The same dataset, source and origin as those in use: no step is added, and the count stays
    // at the shortlist edit and the first dataset change.
    model.changeDataset(test::threeOptions(), small, file);
    EXPECT_EQ(model.undoStack().count(), 2);

    heard.counts.clear();
    model.undoStack().undo();
    EXPECT_EQ(heard.counts, (std::map<std::string, int>{{"changed", 1}, {"dataset", 1}}));
    EXPECT_EQ(model.dataset().optionCount(), 37);
    EXPECT_TRUE(model.datasetSource().isBuiltIn());
    EXPECT_EQ(model.datasetOrigin(), nullptr);
    EXPECT_TRUE(model.missingOptions().empty());
    EXPECT_EQ(model.project(), project);
    EXPECT_EQ(model.question().glazingIndex, tripleGlazed);
    EXPECT_FALSE(model.isModified());

    model.undoStack().redo();
    EXPECT_EQ(model.datasetSource(), small);
    EXPECT_EQ(model.datasetOrigin(), file);
    EXPECT_EQ(numbersOf(model.dataset()), (std::vector<int>{5, 8, 12}));
    EXPECT_EQ(model.project(), project);
    EXPECT_TRUE(model.isModified());

    // Opening a project starts the stack afresh, with the dataset in use.
    model.startProject(project, QString());
    EXPECT_EQ(model.undoStack().count(), 0);
    EXPECT_EQ(model.datasetSource(), small);
}

TEST(ProjectModel, AGlazingTypeTheDatasetDoesNotListStaysUntilAnotherIsPicked)
{
    ProjectModel model;
    Project project;
    project.glazingTypeTicked = true;
    project.glazingType = "Quadruple glazed";
    model.startProject(project, QString());
    FilterInputs inputs = model.question();
    // -1 says that the project's glazing type is not among those the dataset lists; the text
    // itself stays in the project.
    EXPECT_EQ(inputs.glazingIndex, -1);
    inputs.shadingTicked = true;
    // The inputs go back with index -1 and only the shading changed. The model must read -1 as
    // "leave the glazing type", or ticking another box would erase the project's text.
    model.setQuestion(inputs);
    EXPECT_EQ(model.project().glazingType, "Quadruple glazed");
    inputs.glazingIndex = 0;
    model.setQuestion(inputs);
    EXPECT_EQ(model.project().glazingType, model.dataset().glazingTypes()[0]);
}

TEST(ProjectModel, TypingInOneBoxIsOneStepAndATickAnother)
{
    ProjectModel model;
    FilterInputs inputs = model.question();
    for (const char* text : {"7", "75", "75 W"}) {
        inputs.thresholds[1].text = text;
        // No merge key is passed here, so the model itself decides what merges: three texts typed
        // into one box make one step, and the tick of that same box makes a second.
        model.setQuestion(inputs);
    }
    inputs.thresholds[1].ticked = true;
    model.setQuestion(inputs);
    EXPECT_EQ(model.undoStack().count(), 2);
    model.undoStack().undo();
    model.undoStack().undo();
    EXPECT_EQ(model.question(), FilterInputs());
}

struct SavedDatasetCase {
    // Becomes the end of the test's name, so it must be unique among the cases and made of
    // characters GoogleTest accepts in names, without blanks or hyphens.
    const char* name;
    DatasetSource inUse;  // relative to the test's folder; empty: built-in
    // Where the project is saved to, relative to the same folder as inUse. The expected dataset
    // path is relative to this file's folder.
    const char* projectFile;
    ProjectDataset expected;
};

class SavedDataset : public testing::TestWithParam<SavedDatasetCase> {};

TEST_P(SavedDataset, IsTheOneInUseNamedFromTheProjectsFolder)
{
    const SavedDatasetCase& c = GetParam();
    ProjectModel model;
    const QString root = QStringLiteral("/work/projects/");
    Project read;
    // The needless "./" tells the two outcomes apart: a path kept as the file spelled it still has
    // it, while one worked out afresh reads "../data/office.csv".
    read.dataset = {false, "../data/./office.csv", "ab"};
    model.startProject(read, root + QStringLiteral("office.vitrana"));
    // Each case uses the same dataset contents; only the source's path and SHA-256 differ, and
    // they alone decide what is saved.
    model.useDataset(FacadeDataset::loaded(),
                     c.inUse.isBuiltIn() ? DatasetSource() : DatasetSource{root + c.inUse.path, c.inUse.sha256});
    // The file in use is /work/data/office.csv. Seen from /work/projects that is
    // ../data/office.csv, and from /work/projects/sub it is ../../data/office.csv.
    EXPECT_EQ(model.projectToSave(root + QString::fromUtf8(c.projectFile)).dataset, c.expected);
}

INSTANTIATE_TEST_SUITE_P(ProjectModel, SavedDataset,
                         testing::Values(
                             // The same file as read: named as the file named it.
                             SavedDatasetCase{"AsRead",
                                              {QStringLiteral("../data/office.csv"), QStringLiteral("ab")},
                                              "office.vitrana",
                                              {false, "../data/./office.csv", "ab"}},
                             // Changed since: named afresh with its new SHA-256.
                             SavedDatasetCase{"Changed",
                                              {QStringLiteral("../data/office.csv"), QStringLiteral("cd")},
                                              "office.vitrana",
                                              {false, "../data/office.csv", "cd"}},
                             // Saved in another folder: named from there.
                             SavedDatasetCase{"OtherFolder",
                                              {QStringLiteral("../data/office.csv"), QStringLiteral("ab")},
                                              "sub/office.vitrana",
                                              {false, "../../data/office.csv", "ab"}},
                             SavedDatasetCase{"BuiltIn", {}, "office.vitrana", {}}),
                         [](const testing::TestParamInfo<SavedDatasetCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
