/*
 * Answers the SelectionHost calls by reading the form's members at the moment of the call, so no
 * copy is held here that could fall behind the form.
 */
#include "MainWindowHost.h"

#include "MainWindow.h"
#include "ResultList.h"

#include <QPushButton>

namespace vitrana {

MainWindowHost::MainWindowHost(MainWindow* form) : QObject(form), m_form(form)
{
    setObjectName(QStringLiteral("MainWindowHost"));
}

MainWindowHost* MainWindowHost::of(MainWindow* form)
{
    // The constructor sets this name and makes the form the parent, so a later call finds the
    // first host.
    auto* host = form->findChild<MainWindowHost*>(QStringLiteral("MainWindowHost"), Qt::FindDirectChildrenOnly);
    return host ? host : new MainWindowHost(form);
}

const FacadeDataset& MainWindowHost::dataset() const { return m_form->dataset(); }

FilterInputs MainWindowHost::filterInputs() const { return m_form->currentFilterInputs(); }

const PassFlags& MainWindowHost::passFlags() const { return m_form->OptionPass; }

int MainWindowHost::listedCount() const { return m_form->List1->count(); }

QWidget* MainWindowHost::hostWindow() { return m_form; }

// "Show Façade Options" runs the filter in the first handler of its click;
// this one comes after it.
void MainWindowHost::whenFilterRuns(QObject* receiver, std::function<void()> callback)
{
    // The receiver is the connection's context: once it is destroyed, the callback is no longer
    // called.
    connect(m_form->Button1, &QPushButton::clicked, receiver, [callback = std::move(callback)] { callback(); });
}

}  // namespace vitrana
