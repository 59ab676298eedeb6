// Any sequence of edits undone to the start gives the project as it was,
// clean; redone, the project after the last edit.
#include "model/ProjectModel.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <random>

using namespace vitrana;

namespace {

using Random = std::mt19937;

// Both bounds of the distribution are inclusive, so the result runs from 0 to count - 1 and count
// must be at least 1: pick(random, 3) gives 0, 1 or 2.
int pick(Random& random, int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

// One edit of each kind a window makes, picked at random.
void randomEdit(ProjectModel& model, Random& random)
{
    const int option = 1 + pick(random, 40);  // a few beyond the 37 options
    // 0 to 5 in steps of one half, so a weight of nothing is among the edits undone.
    const double weight = pick(random, 11) / 2.0;
    switch (pick(random, 9)) {
    case 0: model.edit(QStringLiteral("Add"), [option](Project& p) { p.shortlist.add(option); }); break;
    case 1: model.edit(QStringLiteral("Remove"), [option](Project& p) { p.shortlist.remove(option); }); break;
    case 2:
        model.edit(QStringLiteral("Verdict"), [option](Project& p) { p.shortlist.setVerdict(option, Verdict::Keep); });
        break;
    case 3:
        model.edit(QStringLiteral("Note"),
                   [option](Project& p) { p.shortlist.setNote(option, "n" + std::to_string(option)); });
        break;
    case 4:  // a slider dragged: merged while the same one moves
        model.edit(
            QStringLiteral("Weight"),
            [weight](Project& p) {
                p.weights = {{CriterionId::Cost, weight}};
            },
            1);
        break;
    case 5:
        model.edit(QStringLiteral("Building"), [option](Project& p) {
            // The remainder plus one keeps the orientation between 1 and 8: option 8 gives 1,
            // option 15 gives 8.
            p.building = BuildingInputs{{{"East", 1 + option % 8, 10.0 * option, 40.0}}, CriterionId::Cost, {}};
        });
        break;
    case 6: model.edit(QStringLiteral("Notes"), [option](Project& p) { p.notes += char('a' + option % 26); }); break;
    case 7: {
        FilterInputs inputs = model.question();
        inputs.thresholds[std::size_t(option % ThresholdCount)].text = std::to_string(option);
        model.setQuestion(inputs);
        break;
    }
    default: {
        FilterInputs inputs = model.question();
        inputs.thresholds[std::size_t(option % ThresholdCount)].ticked ^= true;
        // -1, 0 or 1, where -1 stands for no glazing type picked.
        inputs.glazingIndex = pick(random, 3) - 1;
        model.setQuestion(inputs);
        break;
    }
    }
}

class UndoProperty : public testing::TestWithParam<unsigned> {};

TEST_P(UndoProperty, UndoAllGivesTheStartAndRedoAllTheEnd)
{
    // The seed is the test's parameter, so a failing sequence can be run again as it was.
    Random random(GetParam());
    ProjectModel model;
    Project start;
    start.notes = "as opened";
    start.shortlist.add(5);
    model.startProject(start, QString());
    const int edits = 20 + pick(random, 60);
    for (int i = 0; i < edits; ++i)
        randomEdit(model, random);
    // Copied before the first undo, as the model's own project changes with each step below.
    const Project end = model.project();

    // Runs until the stack is at its start instead of counting edits: merged weight edits leave
    // fewer steps than edits made.
    while (model.undoStack().canUndo())
        model.undoStack().undo();
    EXPECT_EQ(model.project(), start);
    EXPECT_FALSE(model.isModified());

    while (model.undoStack().canRedo())
        model.undoStack().redo();
    EXPECT_EQ(model.project(), end);
    // Edits can cancel out, such as an option added and then removed. A project that ends equal to
    // its start must then count as unmodified.
    EXPECT_EQ(model.isModified(), end != start);
}

// The upper end is excluded: seeds 1 to 40.
INSTANTIATE_TEST_SUITE_P(Seeds, UndoProperty, testing::Range(1u, 41u));

}  // namespace
