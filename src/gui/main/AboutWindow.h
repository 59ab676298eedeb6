#pragma once

#include <QDialog>

namespace vitrana {

// About_Vitrana: name, version and credits; OK, Enter or Esc closes it.
// With a dataset file in use it names the file too, on a line of its own
// above OK.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    // `datasetName`: the file name of the dataset in use, empty for the
    // built-in one.
    explicit AboutWindow(const QString& datasetName = QString(), QWidget* parent = nullptr);
};

}  // namespace vitrana
