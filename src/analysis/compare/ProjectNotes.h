#pragma once

#include <QPlainTextEdit>

namespace vitrana {

class SelectionHost;

// The project's notes, written in place: typing edits the project (one step
// of its undo stack while the typing goes on), and notes that change
// elsewhere (undo, another project) show here.
class ProjectNotes : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ProjectNotes(SelectionHost& host, QWidget* parent = nullptr);

private:
    void showNotes();
    void keepTyped();

    SelectionHost& m_host;
};

}  // namespace vitrana
