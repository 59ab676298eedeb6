#pragma once

#include "SelectionHost.h"

#include <QObject>

namespace vitrana {

class MainWindow;

// The main window as the windows loaded with the charts see it, through
// its public controls. It belongs to the main window and goes with it.
class MainWindowHost : public QObject, public SelectionHost {
public:
    explicit MainWindowHost(MainWindow* form);

    // The host of a main window, made on first use.
    static MainWindowHost* of(MainWindow* form);

    const FacadeDataset& dataset() const override;
    FilterInputs filterInputs() const override;
    const PassFlags& passFlags() const override;
    int listedCount() const override;
    QWidget* hostWindow() override;
    void whenFilterRuns(QObject* receiver, std::function<void()> callback) override;

private:
    MainWindow* m_form;
};

}  // namespace vitrana
