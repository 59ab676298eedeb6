#pragma once

#include <QDialog>

namespace vitrana {

// About_Vitrana: name, version and credits; OK, Enter or Esc closes it.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace vitrana
