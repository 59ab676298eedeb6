#pragma once

#include "GuiTestSupport.h"
#include "analysis/module/ChartsCommands.h"
#include "app/Application.h"
#include "gui/Prompts.h"
#include "gui/main/MainWindow.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace vitrana::test {

// The program as a test starts it: a folder of its own for the files, the
// application object with the charts linked in and its main window shown,
// no recent projects; unsaved changes are discarded at the end.
class ProgramFixture {
protected:
    QTemporaryDir m_folder;
    ChartsCommands m_charts;
    std::unique_ptr<Application> m_app;
    MainWindow* form = nullptr;

    QString pathOf(const QString& name) const { return m_folder.filePath(name); }

    // The program as started afresh, its main window shown.
    void restart()
    {
        closeAllWindows();
        m_app = std::make_unique<Application>(m_charts);
        form = m_app->showMainWindow();
    }

    void startWithoutRecentProjects()
    {
        QSettings().remove(QStringLiteral("Projects"));
        restart();
    }

    void discardAndClose()
    {
        ChoiceBox::setNextAnswer([](const QString&, const QStringList& choices) {
            return int(choices.indexOf(QStringLiteral("&Discard")));
        });
        closeAllWindows();
        ChoiceBox::setNextAnswer(nullptr);
        m_app.reset();
    }
};

}  // namespace vitrana::test
