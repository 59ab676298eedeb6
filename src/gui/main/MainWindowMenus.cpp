/*
 * Builds the window's menu bar: File, View, Project and Help, with the recent projects, undo and
 * redo, and the brief submenu inside Project. Most items only raise one of the window's signals
 * and leave the work to whatever is connected; the document items call openDocument directly, and
 * undo and redo act on the model's undo stack. buildMenus has to run before addAnalysisWindows,
 * because it sets the View menu that the latter appends to. It also calls buildProjectMenu, which
 * fills the fields for the recent projects menu and the built-in dataset item.
 */
#include "gui/main/DocumentLauncher.h"
#include "gui/main/MainWindow.h"
#include "gui/main/RecentProjectsMenu.h"

#include <QAction>
#include <QMenuBar>
#include <QUndoStack>

namespace vitrana {

void MainWindow::buildMenus()
{
    const auto addMenu = [this](const QString& name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(name);
        return menu;
    };
    // The handler may be a signal of this window, which is then raised in turn, or a lambda;
    // triggered's checked argument is dropped when the handler takes none.
    const auto addItem = [this](QMenu* menu, const QString& name, const QString& caption, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* file = addMenu(QStringLiteral("File"), QStringLiteral("&File"));
    addItem(file, QStringLiteral("Exit"), QStringLiteral("&Exit"), &MainWindow::exitRequested);

    QMenu* view = addMenu(QStringLiteral("Documentation"), QStringLiteral("&View"));
    addItem(view, QStringLiteral("Report"), QStringLiteral("&Technical Document"),
            [this] { openDocument(this, TechnicalDocument); });
    addItem(view, QStringLiteral("Matrix"), QStringLiteral("Matri&x"), [this] { openDocument(this, MatrixDocument); });
    addItem(view, QStringLiteral("OptionList"), QStringLiteral("Options List"), &MainWindow::optionsListRequested);
    m_viewMenu = view;

    // Menus appear in the order they are added, so this call puts Project between View and Help.
    buildProjectMenu();

    QMenu* help = addMenu(QStringLiteral("Help"), QStringLiteral("&Help"));
    addItem(help, QStringLiteral("Definitions"), QStringLiteral("Definitions"), &MainWindow::definitionsRequested);
    addItem(help, QStringLiteral("Using_Vitrana"), QStringLiteral("Using Vitrana"),
            [this] { openDocument(this, UserGuideDocument); });
    addItem(help, QStringLiteral("About_Vitrana_Item"), QStringLiteral("About Vitrana"), &MainWindow::aboutRequested);
}

void MainWindow::addAnalysisWindows(const QList<AnalysisWindowItem>& items)
{
    for (const AnalysisWindowItem& item : items) {
        QAction* action = m_viewMenu->addAction(item.text);
        action->setObjectName(item.id);
        // The id is copied into the lambda, since item only refers to an element of the caller's
        // list, which may be gone when the user picks the entry.
        connect(action, &QAction::triggered, this, [this, id = item.id] { emit analysisWindowRequested(id); });
    }
}

void MainWindow::buildProjectMenu()
{
    QMenu* project = menuBar()->addMenu(QStringLiteral("&Project"));
    project->setObjectName(QStringLiteral("Project"));
    // Without a key the default, UnknownKey, turns into an empty sequence, so the item gets no
    // shortcut.
    const auto addItem = [this, project](const QString& name, const QString& caption, auto signal,
                                         QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
        QAction* action = project->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, signal);
        return action;
    };
    addItem(QStringLiteral("NewProject"), QStringLiteral("&New Project"), &MainWindow::newProjectRequested,
            QKeySequence::New);
    addItem(QStringLiteral("OpenProject"), QStringLiteral("&Open Project…"), &MainWindow::openProjectRequested,
            QKeySequence::Open);
    addItem(QStringLiteral("SaveProject"), QStringLiteral("&Save Project"), &MainWindow::saveProjectRequested,
            QKeySequence::Save);
    QAction* saveAs = addItem(QStringLiteral("SaveProjectAs"), QStringLiteral("Save Project &As…"),
                              &MainWindow::saveProjectAsRequested, QKeySequence::SaveAs);
    // Desktops without a theme give Save As no key: the one the menu names.
    if (saveAs->shortcut().isEmpty())
        saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The Project menu is passed as parent because addMenu does not take ownership of a menu it is
    // given.
    m_recentProjects = new RecentProjectsMenu(project);
    project->addMenu(m_recentProjects);
    project->addSeparator();
    addUndoItems(project);
    project->addSeparator();
    addItem(QStringLiteral("OpenDataset"), QStringLiteral("Open &Dataset…"), &MainWindow::openDatasetRequested);
    addItem(QStringLiteral("ImportStudy"), QStringLiteral("&Import Study…"), &MainWindow::importStudyRequested);
    m_useBuiltIn = addItem(QStringLiteral("UseBuiltInDataset"), QStringLiteral("Use &Built-in Dataset"),
                           &MainWindow::builtInDatasetRequested);
    m_useBuiltIn->setEnabled(false);  // it is in use
    project->addSeparator();
    addItem(QStringLiteral("ExportDecisionRecord"), QStringLiteral("Export Decision &Record…"),
            &MainWindow::decisionRecordRequested);
    // Comes last and adds its own separator, so none is added here.
    buildBriefMenu(project);
}

// Undo and redo of the project's edits, named by the step, from any of the
// program's windows; a text box with the focus keeps the keys for its own.
void MainWindow::addUndoItems(QMenu* menu)
{
    // The stack's actions enable themselves while there is a step to undo or redo, and append that
    // step's text to the prefix given here.
    QUndoStack& stack = m_model.undoStack();
    QAction* undo = stack.createUndoAction(menu, QStringLiteral("&Undo"));
    undo->setObjectName(QStringLiteral("Undo"));
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = stack.createRedoAction(menu, QStringLiteral("&Redo"));
    redo->setObjectName(QStringLiteral("Redo"));
    // Either key sequence triggers redo.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {undo, redo}) {
        action->setShortcutContext(Qt::ApplicationShortcut);
        // Being the actions' parent only makes the menu own them; they show up in it once added.
        menu->addAction(action);
    }
}

}  // namespace vitrana
