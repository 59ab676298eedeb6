#pragma once

#include "core/selection/OptionFilter.h"
#include "gui/SelectionHost.h"

#include <QWidget>

namespace vitrana::test {

// A stand-in for the main window that the charts module's windows read:
// the built-in dataset, inputs set by the test, the filter run on demand,
// and a project the windows edit.
class FakeHost : public QWidget, public SelectionHost {
    Q_OBJECT

public:
    FilterInputs inputs;

    void runFilter()
    {
        const FilterResult result = vitrana::runFilter(m_dataset, inputs);
        m_flags = result.OptionPass;
        m_listed = int(result.entries.size());
        emit filterRan();
    }

    const FacadeDataset& dataset() const override { return m_dataset; }
    FilterInputs filterInputs() const override { return inputs; }
    const PassFlags& passFlags() const override { return m_flags; }
    int listedCount() const override { return m_listed; }
    QWidget* hostWindow() override { return this; }
    void whenFilterRuns(QObject* receiver, std::function<void()> callback) override
    {
        connect(this, &FakeHost::filterRan, receiver, [callback = std::move(callback)] { callback(); });
    }
    const Project& project() const override { return m_project; }
    void editProject(const std::function<void(Project&)>& edit) override
    {
        edit(m_project);
        emit projectChanged();
    }
    void whenProjectChanges(QObject* receiver, std::function<void()> callback) override
    {
        connect(this, &FakeHost::projectChanged, receiver, [callback = std::move(callback)] { callback(); });
    }

signals:
    void filterRan();
    void projectChanged();

private:
    FacadeDataset m_dataset = FacadeDataset::loaded();
    PassFlags m_flags;
    int m_listed = 0;
    Project m_project;
};

}  // namespace vitrana::test
