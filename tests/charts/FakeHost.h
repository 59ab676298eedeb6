#pragma once

#include "core/dataset/DatasetFile.h"
#include "core/selection/OptionFilter.h"
#include "gui/SelectionHost.h"

#include <QWidget>

#include <initializer_list>

namespace vitrana::test {

// A stand-in for the main window that the charts module's windows read:
// a project model of its own (the built-in dataset), inputs set by the
// test and the filter run on demand.
class FakeHost : public QWidget, public SelectionHost {
    Q_OBJECT

public:
    FilterInputs inputs;

    void runFilter()
    {
        const FilterResult result = vitrana::runFilter(dataset(), inputs);
        m_flags = result.OptionPass;
        m_listed = int(result.entries.size());
        emit filterRan();
    }

    // Adds the options to the project's shortlist, as one edit.
    void shortlist(std::initializer_list<int> options)
    {
        editProject([options](Project& project) {
            for (int option : options)
                project.shortlist.add(option);
        });
    }

    // Puts a dataset file in use with nothing ticked at the orientation
    // and runs the filter; false when the file cannot be read.
    bool useDatasetFile(const std::string& path, const std::string& orientation)
    {
        DatasetFileResult file = readDatasetFile(path);
        if (!file.dataset)
            return false;
        m_model.useDataset(std::move(*file.dataset), {QString::fromStdString(path), QStringLiteral("0")});
        inputs = FilterInputs{};
        inputs.orientationText = orientation;
        runFilter();
        return true;
    }

    ProjectModel& projectModel() const override { return m_model; }
    FilterInputs filterInputs() const override { return inputs; }
    // The stand-in's controls always show the project's question.
    FilterInputs question() const override { return inputs; }
    const PassFlags& passFlags() const override { return m_flags; }
    int listedCount() const override { return m_listed; }
    QWidget* hostWindow() override { return this; }
    void whenFilterRuns(QObject* receiver, std::function<void()> callback) override
    {
        connect(this, &FakeHost::filterRan, receiver, [callback = std::move(callback)] { callback(); });
    }

signals:
    void filterRan();

private:
    mutable ProjectModel m_model;
    PassFlags m_flags;
    int m_listed = 0;
};

}  // namespace vitrana::test
